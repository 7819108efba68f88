#pragma once

#include "game/play/GameServiceReports.h"

#include <string>

namespace game {

// The game service's identifiers, from the build's settings.
std::string leaderboardId(Leaderboard board);
std::string achievementId(Achievement achievement);

}  // namespace game
