#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

#include <string>

namespace game {

class PausableScene;

// `overlayScreen`, the pause: shown as a modal overlay over a play screen,
// it pauses the game below and offers going on, starting again or leaving
// for the menu. It saves nothing.
class OverlayScreen final : public engine::Scene {
public:
    explicit OverlayScreen(GameContext& context);

    // will: pauses the play scene below and makes the three buttons.
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    // did: resumes the play scene after the cancel button, and only then.
    void hide(engine::Phase phase) override;

private:
    PausableScene* playSceneBelow() const;
    void cancel();
    void leaveForMenu();
    void replay();

    GameContext& context;
    engine::ImageSheetHandle buttonsSheet;
    ScreenParams passedOn;
    std::string fromGameScreen;
    engine::NodeHandle visit;
    bool hasChosen = false;
    // Set only by the cancel button: when the play screen ends or is left
    // while the overlay is up, there is nothing to resume.
    bool resumesOnHide = false;
};

}  // namespace game
