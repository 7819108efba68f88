#pragma once

#include "engine/core/JoinedArrays.h"
#include "game/play/AchievementRows.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/arenaC/ArenaCDealer.h"

#include <array>

namespace game::arenaC {

// What arena C's rows of the play-screen table are made of.
extern const Arena arena;
extern const ArenaCDealer fullGameDealer;
extern const ArenaCDealer shortGameC1Dealer;
extern const ResumeKeys resumeKeys;

// The full game's achievement calls, in the order they are sent.
inline constexpr auto achievements = engine::join(
    std::array{achievementRow::completed(achievement::arenaCCompleted)}, achievementRow::laterArenaSteps);

}  // namespace game::arenaC
