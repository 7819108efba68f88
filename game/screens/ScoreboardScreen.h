#pragma once

#include "engine/scene/Scene.h"
#include "game/cloud/CloudSlot.h"
#include "game/screens/ScoreboardServiceArea.h"
#include "game/screens/ScreenParams.h"
#include "game/screens/ScoreboardRules.h"
#include "game/context/GameContext.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

// `scoreboardScreen`: the highest levels with the completion stars, the
// arenas' reset buttons, the statistic rows with their awards, the emoji
// crushed most and, where the game service exists, its area. Drawn once
// per visit from the record; it has no way back of its own (the back key).
class ScoreboardScreen final : public engine::Scene {
public:
    explicit ScoreboardScreen(GameContext& context);

    void create(const engine::SceneParams& params) override;
    // will: removes the hidden scenes, then reads the record and builds the screen.
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    void hide(engine::Phase phase) override;
    void destroy() override;

private:
    void build();
    engine::NodeHandle addTitle();
    void addLevelLine(engine::NodeHandle title);
    void placeOnStars(const std::vector<engine::NodeHandle>& levels, double starScale);
    void addResets();
    void addStatRows();
    void addMostCrushed();
    void reset(const ScoreboardArena& arena);
    engine::TextStyle text(std::string_view shown, double size, engine::Color color, bool isEmbossed = false) const;
    engine::NodeHandle addText(std::string_view shown, double size, engine::Color color, double xOfVisible,
                               double yOfVisible, bool isEmbossed = false);

    GameContext& context;
    engine::ImageSheetHandle buttonSheet;
    std::array<engine::ImageSheetHandle, 5> emojiSheets;
    ScreenParams passedOn;
    SharedRecord record;
    bool isNightMode = false;
    engine::NodeHandle visit;
    engine::NodeHandle page;  // on the scroll view, placed so its units are the screen's at the top
    std::optional<ScoreboardServiceArea> serviceArea;
};

}  // namespace game
