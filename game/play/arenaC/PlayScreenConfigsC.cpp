/*
 * Builds the two finished play-screen rows of arena C, one for the full game and one for the short
 * game. Both start from the same helper, which fills in what they share from a level table, a
 * dealer and a completion flag. The full game then adds its resume keys, achievements and
 * saved-game behavior on top, while the short game uses the helper's row as it is.
 */
#include "game/play/arenaC/PlayScreenConfigsC.h"

#include "game/SceneNames.h"
#include "game/play/GameServiceReports.h"
#include "game/play/arenaC/ArenaCDealer.h"
#include "game/play/arenaC/ArenaCMotions.h"
#include "game/play/arenaC/ArenaCThemes.h"

#include <array>

namespace game {
namespace {

constexpr double arenaCStarScale = 0.31;
constexpr double arenaCStarDriftTime = 22000.0;

// Arena C gives no time bonus, so it keeps no bonus flag.
constexpr ResumeKeys arenaCResumeKeys{keys::inGameAnalyticsTimeLeftC, {}, keys::inGameAnalyticsLastLevelC,
                                      keys::inGameAnalyticsLastScoreC, keys::inGameAnalyticsLastTableSizeC};

using enum AchievementTest;
using enum Achievement;
// The size is written out, so a new row needs the 7 raised as well: too many rows do not compile,
// while too large a size leaves value-initialized rows at the end.
constexpr std::array<AchievementRow, 7> achievements{{
    {completed, 0, AchievementSteps::none, arenaCCompleted},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedThird},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsThird},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFifth},
    {gamesPlayedBelow, 52, AchievementSteps::one, gamesPlayedSecond},
}};

const ArenaCDealer playScreenCDealer{arenaC::playScreenCLevels};
const ArenaCDealer playScreenC1Dealer{arenaC::playScreenC1Levels};

// levels and dealer have to describe the same game, as nothing here compares them. The level
// numbers are copied into the row, but the dealer is kept by address and must outlive it, which
// the file-level dealers above do. Fields not set here keep PlayScreenConfig's own defaults.
PlayScreenConfig arenaCRow(std::string_view sceneName, const arenaC::ArenaCLevels& levels, const BoardDealer& dealer,
                           RecordKey<bool> completionFlag) {
    PlayScreenConfig row;
    row.sceneName = sceneName;
    row.totalLevels = levels.totalLevels;
    row.startingSeconds = levels.startingSeconds;
    row.pointsPerTap = arenaC::pointsPerTap;
    // Every deal raises the level by one, so a fresh game starts below the first.
    row.freshLevelNumber = 0;
    row.completionFlagKey = completionFlag;
    row.discColorNight = arenaC::blueDisc(true);
    row.discColorDay = arenaC::blueDisc(false);
    row.starScale = arenaCStarScale;
    row.starDriftTime = arenaCStarDriftTime;
    row.dealer = &dealer;
    row.motions = &arenaCMotions;
    return row;
}

// Only fields that differ from the short game belong here; a setting both games need goes into
// arenaCRow.
PlayScreenConfig fullArenaC() {
    PlayScreenConfig row = arenaCRow(sceneNames::playScreenC, arenaC::playScreenCLevels, playScreenCDealer,
                                     keys::inGameAnalyticsGameCompletedC);
    row.resumeKeys = &arenaCResumeKeys;
    row.maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedC;
    row.reportsToGameService = true;
    row.achievements = achievements;
    row.reviveContinuesSavedGame = true;
    row.completesOnEmptyLastBoard = true;
    row.keepsCompletedGame = true;
    return row;
}

}  // namespace

const PlayScreenConfig playScreenCConfig = fullArenaC();
const PlayScreenConfig playScreenC1Config = arenaCRow(sceneNames::playScreenC1, arenaC::playScreenC1Levels,
                                                      playScreenC1Dealer, keys::inGameAnalyticsGameCompletedC1);

}  // namespace game
