#include "game/play/arenaB/PlayScreenConfigsB.h"

#include "game/play/GameServiceReports.h"
#include "game/play/ScoreBandDealer.h"
#include "game/play/arenaB/ArenaBCatalogue.h"
#include "game/play/arenaB/ArenaBMotions.h"
#include "game/play/arenaB/ArenaBRules.h"

#include <array>

namespace game {
namespace {

constexpr std::array<RecordKey<bool>, 1> bonusKeys{keys::inGameAnalyticsSecondIncrementAddedB};

constexpr ResumeKeys arenaBResumeKeys{keys::inGameAnalyticsTimeLeftB, bonusKeys, keys::inGameAnalyticsLastLevelB,
                                      keys::inGameAnalyticsLastScoreB, keys::inGameAnalyticsLastTableSizeB};

using enum AchievementTest;
using enum Achievement;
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

PlayScreenConfig fullArenaB() {
    PlayScreenConfig row;
    row.sceneName = playScreenBRules.sceneName;
    row.totalLevels = playScreenBRules.totalLevels;
    row.startingSeconds = playScreenBRules.startingSeconds;
    row.pointsPerTap = playScreenBRules.pointsPerTap;
    row.resumeKeys = &arenaBResumeKeys;
    row.completionFlagKey = keys::inGameAnalyticsGameCompletedB;
    row.maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedB;
    row.reportsToGameService = true;
    row.discColorNight = arenaBPink(true);
    row.discColorDay = arenaBPink(false);
    row.starScale = 0.31;
    row.starDriftTime = 30000.0;
    row.dealer = &playScreenBDealer;
    row.motions = &arenaBMotions;
    row.achievements = achievements;
    return row;
}

}  // namespace

const PlayScreenConfig playScreenBConfig = fullArenaB();

}  // namespace game
