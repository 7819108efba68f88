#pragma once

#include "engine/scene/Scene.h"
#include "engine/timer/Timers.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

namespace game {

// The splash `developedByScreen`: the maker's logo fades in on a warm white
// background, and one second after the screen has appeared the menu follows.
class DevelopedByScreen final : public engine::Scene {
public:
    explicit DevelopedByScreen(GameContext& context);

    // will: background, logo and its fade; did: starts the hand-over timer.
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    // will: cancels a hand-over that has not happened.
    void hide(engine::Phase phase) override;
    void destroy() override;

private:
    void goToMenu();

    GameContext& context;
    engine::ImageSheetHandle logoSheet;
    ScreenParams passedOn;
    engine::NodeHandle visit;
    engine::TimerHandle handOver;
};

}  // namespace game
