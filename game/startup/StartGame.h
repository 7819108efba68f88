#pragma once

#include "engine/app/Engine.h"
#include "game/startup/Game.h"
#include "game/startup/StartupOptions.h"

#include <memory>

namespace game {

// Runs start-up once: removes the data folder's leftover temporary files,
// seeds the random source, loads the run-long sheets, fills the shared
// table, prepares the record (a damaged one, or a damaged file of the earlier
// version, kept aside is told on standard error and in a toast), settles the language, starts
// the sign-in, opens the first scene and installs the back-key router. The
// returned object owns everything that lasts the run. Throws when the data
// folder cannot be written or the requested first scene does not exist.
std::unique_ptr<Game> startGame(engine::Engine& engine, const StartupOptions& options);

}  // namespace game
