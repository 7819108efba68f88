#include "game/play/arenaB/ArenaBScreens.h"

#include "game/play/arenaB/ArenaBCatalogue.h"
#include "game/play/arenaB/ArenaBMotions.h"
#include "game/play/arenaB/ArenaBRules.h"

namespace game::arenaB {
namespace {

constexpr std::array<RecordKey<bool>, 1> bonusKeys{keys::inGameAnalyticsSecondIncrementAddedB};

}  // namespace

const Arena arena{.label = "B",
                  .pointsPerTap = 6,
                  .discColorNight = arenaBPink(true),
                  .discColorDay = arenaBPink(false),
                  .starScale = 0.31,
                  .starDriftTime = 30000.0,
                  .motions = &arenaBMotions};

const ScoreBandDealer fullGameDealer{playScreenBRules, arenaBCatalogue};
const ScoreBandDealer shortGameB1Dealer{playScreenB1Rules, arenaBCatalogue};
const ScoreBandDealer shortGameB2Dealer{playScreenB2Rules, arenaBCatalogue};

constinit const ResumeKeys resumeKeys{keys::inGameAnalyticsTimeLeftB, bonusKeys, keys::inGameAnalyticsLastLevelB,
                                      keys::inGameAnalyticsLastScoreB, keys::inGameAnalyticsLastTableSizeB};

using enum AchievementTest;
using enum Achievement;
constinit const std::array<AchievementRow, 8> achievements{{
    {levelAtLeast, 14, AchievementSteps::one, levelFourteenReached},
    {completed, 0, AchievementSteps::none, arenaBCompleted},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedThird},
    {emojiSaved, 0, AchievementSteps::emojiSaved, emojiSavedFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsThird},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFourth},
    {emojiSavedAndGemsEarned, 0, AchievementSteps::gemsEarned, lifeGemsFifth},
    {gamesPlayedBelow, 52, AchievementSteps::one, gamesPlayedSecond},
}};

}  // namespace game::arenaB
