#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/GameOverRules.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

#include <string>

namespace game {

// `gameOverScreen`, the end of every lost game. It first removes the play
// scene it came from (whose removal writes the game into the record), then
// either sends the player on to the consent screen or shows the score and
// offers a revive, a replay, sharing and the menu.
class GameOverScreen final : public engine::Scene {
public:
    explicit GameOverScreen(GameContext& context);

    // will: everything, in the order above.
    void show(engine::Phase phase, const engine::SceneParams& params) override;

private:
    struct Ended {
        std::string fromGameScreen;
        int score = 0;
        int lifeGems = 0;
        int emojiSaved = 0;
        int secondsLeft = 0;
        int emojiLeft = 0;
    };
    void build();
    void addTexts();
    void addReviveOffer();
    void addBottomRow();
    void revive();
    void replay();
    void share();
    void goToMenu();
    bool takeTheOneChoice();

    GameContext& context;
    engine::ImageSheetHandle screenSheet;
    engine::ImageSheetHandle buttonsSheet;
    ScreenParams passedOn;
    Ended ended;
    TotalsAdded addedByTheEndedGame;
    engine::NodeHandle visit;
    bool hasChosen = false;
};

}  // namespace game
