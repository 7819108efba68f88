#pragma once

#include "game/play/GameServiceReports.h"

#include <string>

namespace game {

// The game service's identifiers. Stand-ins until the build's settings
// carry the real ones.
inline std::string leaderboardId(Leaderboard board) {
    return "leaderboard-" + std::to_string(static_cast<int>(board) + 1);
}

inline std::string achievementId(Achievement achievement) {
    return "achievement-" + std::to_string(static_cast<int>(achievement) + 1);
}

}  // namespace game
