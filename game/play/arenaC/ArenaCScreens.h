#pragma once

#include "game/play/GameServiceReports.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/arenaC/ArenaCDealer.h"

#include <array>

namespace game::arenaC {

// What arena C's rows of the play-screen table are made of.
extern const Arena arena;
extern const ArenaCDealer fullGameDealer;
extern const ArenaCDealer shortGameC1Dealer;
extern const ResumeKeys resumeKeys;
extern const std::array<AchievementRow, 7> achievements;

}  // namespace game::arenaC
