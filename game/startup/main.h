#pragma once

#include "engine/app/Engine.h"
#include "game/startup/StartupOptions.h"

#include <memory>

namespace game {

class Game;
struct GameDeleter {
    void operator()(Game* game) const;
};
using GameHandle = std::unique_ptr<Game, GameDeleter>;

// Runs start-up once: seeds the random source, loads the run-long sheets,
// fills the shared table, prepares the record, settles the language, starts
// the sign-in, opens the first scene and installs the back-key router. The
// returned object (game/startup/Game.h) owns everything that lasts the run.
GameHandle startGame(engine::Engine& engine, const StartupOptions& options);

}  // namespace game
