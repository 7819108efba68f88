#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {

struct StartupOptions {
    std::filesystem::path dataDir;   // the game's private storage
    std::filesystem::path cloudDir;  // where the local game service keeps its slots; "" for "cloud" beside dataDir
    std::string firstScene;          // opened once start-up has run; "" for the normal first scene
    std::optional<std::uint32_t> seed;  // replaces the time as the random seed, for reproducible runs
};

}  // namespace game
