#pragma once

#include "game/play/GameServiceReports.h"

#include <string>

namespace game {

// A leaderboard's identifier, from the build's settings.
std::string leaderboardId(Leaderboard board);

}  // namespace game
