#pragma once

#include "engine/core/JoinedArrays.h"
#include "game/play/AchievementRows.h"
#include "game/play/LayoutCatalogue.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/ScoreBandDealer.h"

#include <array>

namespace game::arenaB {

// What arena B's rows of the play-screen table are made of.
extern const Arena arena;
extern const LayoutCatalogue catalogue;
extern const ScoreBandDealer fullGameDealer;
extern const ScoreBandDealer shortGameB1Dealer;
extern const ScoreBandDealer shortGameB2Dealer;
extern const ResumeKeys resumeKeys;

// The full game's achievement calls, in the order they are sent.
inline constexpr auto achievements = engine::join(
    std::array{achievementRow::levelFourteenReached, achievementRow::completed(achievement::arenaBCompleted)},
    achievementRow::laterArenaSteps);

}  // namespace game::arenaB
