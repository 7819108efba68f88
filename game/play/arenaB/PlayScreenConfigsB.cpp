/*
 * Assembles the configuration rows of arena B's three play screens. A common function copies the
 * scene, level, time and point values out of a rule set and adds the look, dealer and motions
 * shared by the arena. The full game then adds its resume keys, highest-level key and achievements
 * on top, while the short games use the common row as it is. Rows keep pointers to the dealers,
 * motions and keys, so those live at namespace scope and last as long as the program.
 */
#include "game/play/arenaB/PlayScreenConfigsB.h"

#include "game/play/GameServiceReports.h"
#include "game/play/ScoreBandDealer.h"
#include "game/play/arenaB/ArenaBCatalogue.h"
#include "game/play/arenaB/ArenaBMotions.h"
#include "game/play/arenaB/ArenaBRules.h"

#include <array>

namespace game {
namespace {

// One flag, matching the single time bonus in the full game's rules.
constexpr std::array<RecordKey<bool>, 1> bonusKeys{keys::inGameAnalyticsSecondIncrementAddedB};

constexpr ResumeKeys arenaBResumeKeys{keys::inGameAnalyticsTimeLeftB, bonusKeys, keys::inGameAnalyticsLastLevelB,
                                      keys::inGameAnalyticsLastScoreB, keys::inGameAnalyticsLastTableSizeB};

using enum AchievementTest;
using enum Achievement;
// The second field is the bound for tests that compare with one, such as level 14 or 52 games, and
// 0 in the other rows.
constexpr std::array<AchievementRow, 8> achievements{{
    {levelAtLeast, 14, AchievementSteps::one, levelFourteenReached},
    {completed, 0, AchievementSteps::none, arenaBCompleted},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedThird},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsThird},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFifth},
    {gamesPlayedBelow, 52, AchievementSteps::one, gamesPlayedSecond},
}};

const ScoreBandDealer playScreenBDealer{playScreenBRules, arenaBCatalogue};
const ScoreBandDealer playScreenB1Dealer{playScreenB1Rules, arenaBCatalogue};
const ScoreBandDealer playScreenB2Dealer{playScreenB2Rules, arenaBCatalogue};

// What every arena B screen shares: its look, its motions and its layouts.
PlayScreenConfig arenaBRow(const ScoreBandRules& rules, const BoardDealer& dealer, RecordKey<bool> completionFlag) {
    PlayScreenConfig row;
    // These values are copied while the program starts. That works across files because the rules
    // are constant-initialised and so are ready before any start-up code runs.
    row.sceneName = rules.sceneName;
    row.totalLevels = rules.totalLevels;
    row.startingSeconds = rules.startingSeconds;
    row.pointsPerTap = rules.pointsPerTap;
    row.completionFlagKey = completionFlag;
    row.discColorNight = arenaBPink(true);
    row.discColorDay = arenaBPink(false);
    row.starScale = 0.31;
    row.starDriftTime = 30000.0;
    row.dealer = &dealer;
    row.motions = &arenaBMotions;
    return row;
}

PlayScreenConfig fullArenaB() {
    PlayScreenConfig row = arenaBRow(playScreenBRules, playScreenBDealer, keys::inGameAnalyticsGameCompletedB);
    row.resumeKeys = &arenaBResumeKeys;
    row.maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedB;
    row.reportsToGameService = true;
    row.achievements = achievements;
    return row;
}

}  // namespace

// Built by a function call, so constants in other files should not read it during their own
// start-up, when it may not be filled yet.
const PlayScreenConfig playScreenBConfig = fullArenaB();
// The short games keep no game, add no seconds and send nothing to the game service.
const PlayScreenConfig playScreenB1Config =
    arenaBRow(playScreenB1Rules, playScreenB1Dealer, keys::inGameAnalyticsGameCompletedB1);
const PlayScreenConfig playScreenB2Config =
    arenaBRow(playScreenB2Rules, playScreenB2Dealer, keys::inGameAnalyticsGameCompletedB2);

}  // namespace game
