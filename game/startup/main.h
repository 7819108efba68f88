#pragma once

#include "engine/app/Engine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

namespace game {

struct StartupOptions {
    std::filesystem::path dataDir;   // the game's private storage
    std::filesystem::path cloudDir;  // where the local game service keeps its slots
    std::string firstScene;          // opened once start-up has run; "" for the normal first scene
    std::optional<std::uint32_t> seed;  // replaces the time as the random seed, for reproducible runs
};

class Game;
struct GameDeleter {
    void operator()(Game* game) const;
};
using GameHandle = std::unique_ptr<Game, GameDeleter>;

// Runs start-up once: fills the shared table, prepares the record, opens
// the first scene. The returned object owns everything that lasts the run.
GameHandle startGame(engine::Engine& engine, const StartupOptions& options);

}  // namespace game
