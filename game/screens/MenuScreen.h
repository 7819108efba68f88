#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/ImageButton.h"
#include "game/screens/MenuPlayStrip.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"

#include <optional>

namespace game {

// `menuScreen`, the hub: the title, the strip of play buttons opened by the
// unlock chain, and the scoreboard, settings, rewarded-video and tutorial
// buttons. Built afresh on every visit; it never writes the record.
class MenuScreen final : public engine::Scene {
public:
    explicit MenuScreen(GameContext& context);

    void create(const engine::SceneParams& params) override;
    // will: removes the scenes left behind, reads the record, builds the
    // screen; did: drops the title in, then removes the hidden scenes.
    void show(engine::Phase phase, const engine::SceneParams& params) override;

private:
    void build(const GameRecord& record);
    void addTexts(const GameRecord& record);
    void addBottomButtons(const GameRecord& record);
    void dropTitle();
    void play(const PlayScreenConfig& screen);
    void goTo(const std::string& scene, engine::SceneParams params);
    void showRewardedVideo();

    GameContext& context;
    MenuSheets sheets;
    ScreenParams passedOn;
    engine::NodeHandle visit;
    std::optional<engine::ImageButton> rewardedVideoButton;
    bool hasLeft = false;
};

}  // namespace game
