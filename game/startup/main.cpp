#include "game/startup/main.h"

#include "game/SceneRegistry.h"
#include "game/startup/GameContext.h"

namespace game {

class Game {
public:
    explicit Game(engine::Engine& engine) : context{engine, globalData, {}, "en", "3.1.1"} {}
    GlobalData globalData;
    GameContext context;
};

void GameDeleter::operator()(Game* game) const { delete game; }

GameHandle startGame(engine::Engine& engine, const StartupOptions& options) {
    GameHandle game(new Game(engine));
    registerScenes(game->context);
    const std::string first = options.firstScene.empty() ? "developedByScreen" : options.firstScene;
    engine.scenes.gotoScene(first, engine::SceneEffect::crossFade, 500, game->context.sceneParams());
    return game;
}

}  // namespace game
