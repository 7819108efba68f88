#pragma once

#include "engine/scene/Scene.h"
#include "engine/timer/Timers.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

namespace game {

// `congratScreen`, after a completed game: the score inside a ring of party
// poppers while ten bursts go off; after 6500 ms the menu and share buttons
// come in. It writes nothing.
class CongratScreen final : public engine::Scene {
public:
    explicit CongratScreen(GameContext& context);

    // will: removes the hidden scenes, builds the screen, starts both timers.
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    // will: cancels the timers still running.
    void hide(engine::Phase phase) override;
    void destroy() override;

private:
    void addRing();
    void addScore(int score);
    void burst();
    void bringInButtons();
    void cancelTimers();

    GameContext& context;
    engine::ImageSheetHandle popperSheet;
    engine::ImageSheetHandle buttonsSheet;
    engine::ImageSheetHandle shareSheet;
    ScreenParams passedOn;
    engine::NodeHandle visit;
    engine::TimerHandle burstTimer;
    engine::TimerHandle buttonTimer;
    bool hasLeft = false;
};

}  // namespace game
