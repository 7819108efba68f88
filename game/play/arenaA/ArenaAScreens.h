#pragma once

#include "game/play/GameServiceReports.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/ScoreBandDealer.h"

#include <array>

namespace game::arenaA {

// What arena A's rows of the play-screen table are made of.
extern const Arena arena;
extern const ScoreBandDealer fullGameDealer;
extern const ScoreBandDealer shortGameA1Dealer;
extern const ScoreBandDealer shortGameA2Dealer;
extern const ScoreBandDealer shortGameA3Dealer;
extern const ResumeKeys resumeKeys;
extern const std::array<AchievementRow, 16> achievements;

}  // namespace game::arenaA
