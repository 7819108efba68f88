#pragma once

#include "game/play/GameServiceReports.h"

#include <array>

// The achievement rows more than one arena's table holds, each written once;
// a table lists the rows it reports in its own order.
namespace game::achievementRow {

inline constexpr AchievementRow gamesPlayedFirst{AchievementTest::gamesPlayedBelow, 12, AchievementSteps::one,
                                                 achievement::gamesPlayedFirst};
inline constexpr AchievementRow gamesPlayedSecond{AchievementTest::gamesPlayedBelow, 52, AchievementSteps::one,
                                                  achievement::gamesPlayedSecond};

constexpr AchievementRow levelReached(int level, Achievement reached) {
    return {AchievementTest::levelAtLeast, level, AchievementSteps::one, reached};
}
inline constexpr AchievementRow levelFiveReached = levelReached(5, achievement::levelFiveReached);
inline constexpr AchievementRow levelSevenReached = levelReached(7, achievement::levelSevenReached);
inline constexpr AchievementRow levelElevenReached = levelReached(11, achievement::levelElevenReached);
inline constexpr AchievementRow levelFourteenReached = levelReached(14, achievement::levelFourteenReached);

// Unlocked by a counted game once the screen's completion flag is set.
constexpr AchievementRow completed(Achievement arenaCompleted) {
    return {AchievementTest::completed, 0, AchievementSteps::none, arenaCompleted};
}

constexpr AchievementRow emojiSaved(Achievement saved) {
    return {AchievementTest::emojiSaved, 0, AchievementSteps::emojiSaved, saved};
}
inline constexpr AchievementRow emojiSavedFirst = emojiSaved(achievement::emojiSavedFirst);
inline constexpr AchievementRow emojiSavedSecond = emojiSaved(achievement::emojiSavedSecond);
inline constexpr AchievementRow emojiSavedThird = emojiSaved(achievement::emojiSavedThird);
inline constexpr AchievementRow emojiSavedFourth = emojiSaved(achievement::emojiSavedFourth);

constexpr AchievementRow lifeGemsEarned(Achievement earned) {
    return {AchievementTest::emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, earned};
}
inline constexpr AchievementRow lifeGemsFirst = lifeGemsEarned(achievement::lifeGemsFirst);
inline constexpr AchievementRow lifeGemsSecond = lifeGemsEarned(achievement::lifeGemsSecond);
inline constexpr AchievementRow lifeGemsThird = lifeGemsEarned(achievement::lifeGemsThird);
inline constexpr AchievementRow lifeGemsFourth = lifeGemsEarned(achievement::lifeGemsFourth);
inline constexpr AchievementRow lifeGemsFifth = lifeGemsEarned(achievement::lifeGemsFifth);

// What arenas B and C step after their own rows, in the order they report it.
inline constexpr std::array laterArenaSteps{emojiSavedThird, emojiSavedFourth, lifeGemsThird,
                                            lifeGemsFourth,  lifeGemsFifth,    gamesPlayedSecond};

}  // namespace game::achievementRow
