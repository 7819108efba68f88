#pragma once

#include "engine/scene/Scene.h"
#include "engine/timer/Timers.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

namespace game {

// `congratsFastyScreen`, the notice that ends a tutorial whose board was
// emptied faster than its board check: a fixed text on black, then the menu
// after 5000 ms. It reads and writes nothing.
class CongratsFastyScreen final : public engine::Scene {
public:
    explicit CongratsFastyScreen(GameContext& context) : context(context) {}

    // will: black background, removes the hidden scenes, shows the text, starts the timer.
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    // will: cancels the timer, so leaving by the back key brings no second change.
    void hide(engine::Phase phase) override;
    void destroy() override;

private:
    void cancelTimer();

    GameContext& context;
    ScreenParams passedOn;
    engine::NodeHandle notice;
    engine::TimerHandle menuTimer;
};

}  // namespace game
