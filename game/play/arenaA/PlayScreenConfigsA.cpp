/*
 * Builds arena A's four play-screen rows at start-up, one for the full game and three for the
 * short games. arenaARow copies the level count, seconds and points from the rules and fills in
 * the shared look; each builder then adds its own switches. The rows keep the addresses of dealers
 * and keys, so those are constants that last as long as the program. Only the full game is given
 * resume keys, a highest-level key and achievements.
 */
#include "game/play/arenaA/PlayScreenConfigsA.h"

#include "game/play/GameServiceReports.h"
#include "game/play/ScoreBandDealer.h"
#include "game/play/arenaA/ArenaACatalogue.h"
#include "game/play/arenaA/ArenaADiscColours.h"
#include "game/play/arenaA/ArenaAMotions.h"
#include "game/play/arenaA/ArenaARules.h"

#include <array>

namespace game {
namespace {

constexpr double arenaAStarScale = 0.32;
constexpr double arenaAStarDriftTime = 5000.0;

constexpr std::array<RecordKey<bool>, 2> bonusKeys{keys::inGameAnalyticsSecondIncrementAddedA,
                                                   keys::inGameAnalyticsThirdIncrementAddedA};

constexpr ResumeKeys arenaAResumeKeys{keys::inGameAnalyticsTimeLeftA, bonusKeys, keys::inGameAnalyticsLastLevelA,
                                      keys::inGameAnalyticsLastScoreA, keys::inGameAnalyticsLastTableSizeA};

using enum AchievementTest;
using enum Achievement;
// AchievementSteps stays qualified because its emojiSaved would clash with the one brought in from
// AchievementTest. The written size has to follow the rows: 2 for games played, 4 for levels, 1
// for completion, 4 for emojis and 5 for gems make 16.
constexpr std::array<AchievementRow, 16> achievements{{
    {gamesPlayedBelow, 12, AchievementSteps::one, gamesPlayedFirst},
    {gamesPlayedBelow, 52, AchievementSteps::one, gamesPlayedSecond},
    {levelAtLeast, 5, AchievementSteps::one, levelFiveReached},
    {levelAtLeast, 7, AchievementSteps::one, levelSevenReached},
    {levelAtLeast, 11, AchievementSteps::one, levelElevenReached},
    {levelAtLeast, 14, AchievementSteps::one, levelFourteenReached},
    {completed, 0, AchievementSteps::none, arenaACompleted},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedFirst},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedSecond},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedThird},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFirst},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsSecond},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsThird},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFifth},
}};

// Defined above the configs on purpose: dynamic initialisation within one file runs from top to
// bottom, so the dealers are complete before a builder takes their address.
const ScoreBandDealer playScreenADealer{playScreenARules, arenaACatalogue};
const ScoreBandDealer playScreenA1Dealer{playScreenA1Rules, arenaACatalogue};
const ScoreBandDealer playScreenA2Dealer{playScreenA2Rules, arenaACatalogue};
const ScoreBandDealer playScreenA3Dealer{playScreenA3Rules, arenaACatalogue};

// The rules and the dealer must belong to the same game, since the row takes its level count and
// time from one and its boards from the other. The dealer's address is kept, so it must not be a
// temporary.
PlayScreenConfig arenaARow(const ScoreBandRules& rules, const BoardDealer& dealer, RecordKey<bool> completionFlag) {
    // Members not set here or in a builder keep the defaults of PlayScreenConfig.
    PlayScreenConfig row;
    row.sceneName = rules.sceneName;
    row.totalLevels = rules.totalLevels;
    row.startingSeconds = rules.startingSeconds;
    row.pointsPerTap = rules.pointsPerTap;
    row.completionFlagKey = completionFlag;
    row.discColorNight = discColour(DiscColour::lilac, true);
    row.discColorDay = discColour(DiscColour::lilac, false);
    row.starScale = arenaAStarScale;
    row.starDriftTime = arenaAStarDriftTime;
    row.dealer = &dealer;
    row.motions = &arenaAMotions;
    return row;
}

PlayScreenConfig fullArenaA() {
    PlayScreenConfig row = arenaARow(playScreenARules, playScreenADealer, keys::inGameAnalyticsGameCompletedA);
    // A pointer, as the short games' builders leave this member alone.
    row.resumeKeys = &arenaAResumeKeys;
    row.maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedA;
    row.reportsToGameService = true;
    row.achievements = achievements;
    row.firstTimeHint = true;
    return row;
}

PlayScreenConfig shortGameA1() {
    PlayScreenConfig row = arenaARow(playScreenA1Rules, playScreenA1Dealer, keys::inGameAnalyticsGameCompletedA1);
    row.firstTimeHint = true;
    return row;
}

// Unlike the other three builders, this one sets savesUncountedGames and leaves firstTimeHint at
// its default.
PlayScreenConfig shortGameA2() {
    PlayScreenConfig row = arenaARow(playScreenA2Rules, playScreenA2Dealer, keys::inGameAnalyticsGameCompletedA2);
    row.savesUncountedGames = true;
    return row;
}

// Sets the same switch as shortGameA1; only the rules, the dealer and the completion flag differ.
PlayScreenConfig shortGameA3() {
    PlayScreenConfig row = arenaARow(playScreenA3Rules, playScreenA3Dealer, keys::inGameAnalyticsGameCompletedA3);
    row.firstTimeHint = true;
    return row;
}

}  // namespace

// These are filled by function calls at start-up, and C++ does not fix that order across files.
// Another file's start-up code should therefore not read their values; taking an address is fine.
const PlayScreenConfig playScreenAConfig = fullArenaA();
const PlayScreenConfig playScreenA1Config = shortGameA1();
const PlayScreenConfig playScreenA2Config = shortGameA2();
const PlayScreenConfig playScreenA3Config = shortGameA3();

}  // namespace game
