#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

namespace game {

// `myAccountScreen`: the maker's policy pages and the way to the consent
// screen. Opened from settings; the back key leads back there.
class MyAccountScreen final : public engine::Scene {
public:
    explicit MyAccountScreen(GameContext& context);

    // will: removes the hidden scenes, reads the palette, builds the screen afresh.
    void show(engine::Phase phase, const engine::SceneParams& params) override;

private:
    void addButtons();

    GameContext& context;
    engine::ImageSheetHandle consentSheet;
    ScreenParams passedOn;
    engine::NodeHandle visit;
};

}  // namespace game
