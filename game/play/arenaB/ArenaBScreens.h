#pragma once

#include "game/play/GameServiceReports.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/ScoreBandDealer.h"

#include <array>

namespace game::arenaB {

// What arena B's rows of the play-screen table are made of.
extern const Arena arena;
extern const ScoreBandDealer fullGameDealer;
extern const ScoreBandDealer shortGameB1Dealer;
extern const ScoreBandDealer shortGameB2Dealer;
extern const ResumeKeys resumeKeys;
extern const std::array<AchievementRow, 8> achievements;

}  // namespace game::arenaB
