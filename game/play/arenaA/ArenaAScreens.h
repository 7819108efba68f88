#pragma once

#include "game/play/AchievementRows.h"
#include "game/play/LayoutCatalogue.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/ScoreBandDealer.h"

#include <array>

namespace game::arenaA {

// What arena A's rows of the play-screen table are made of.
extern const Arena arena;
extern const LayoutCatalogue catalogue;
extern const ScoreBandDealer fullGameDealer;
extern const ScoreBandDealer shortGameA1Dealer;
extern const ScoreBandDealer shortGameA2Dealer;
extern const ScoreBandDealer shortGameA3Dealer;
extern const ResumeKeys resumeKeys;

// The full game's achievement calls, in the order they are sent.
inline constexpr std::array achievements{
    achievementRow::gamesPlayedFirst,     achievementRow::gamesPlayedSecond,
    achievementRow::levelFiveReached,     achievementRow::levelSevenReached,
    achievementRow::levelElevenReached,   achievementRow::levelFourteenReached,
    achievementRow::completed(achievement::arenaACompleted),
    achievementRow::emojiSavedFirst,      achievementRow::emojiSavedSecond,
    achievementRow::emojiSavedThird,      achievementRow::emojiSavedFourth,
    achievementRow::lifeGemsFirst,        achievementRow::lifeGemsSecond,
    achievementRow::lifeGemsThird,        achievementRow::lifeGemsFourth,
    achievementRow::lifeGemsFifth,
};

}  // namespace game::arenaA
