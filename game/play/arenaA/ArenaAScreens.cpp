#include "game/play/arenaA/ArenaAScreens.h"

#include "game/play/arenaA/ArenaACatalogue.h"
#include "game/play/arenaA/ArenaADiscColors.h"
#include "game/play/arenaA/ArenaAMotions.h"
#include "game/play/arenaA/ArenaARules.h"

namespace game::arenaA {
namespace {

constexpr std::array<RecordKey<bool>, 2> bonusKeys{keys::inGameAnalyticsSecondIncrementAddedA,
                                                   keys::inGameAnalyticsThirdIncrementAddedA};

}  // namespace

const Arena arena{.label = "A",
                  .pointsPerTap = 5,
                  .discColorNight = discColor(DiscColor::lilac, true),
                  .discColorDay = discColor(DiscColor::lilac, false),
                  .starScale = 0.32,
                  .starDriftTime = 5000.0,
                  .motions = &arenaAMotions};

const ScoreBandDealer fullGameDealer{playScreenARules, arenaACatalogue};
const ScoreBandDealer shortGameA1Dealer{playScreenA1Rules, arenaACatalogue};
const ScoreBandDealer shortGameA2Dealer{playScreenA2Rules, arenaACatalogue};
const ScoreBandDealer shortGameA3Dealer{playScreenA3Rules, arenaACatalogue};

constinit const ResumeKeys resumeKeys{keys::inGameAnalyticsTimeLeftA, bonusKeys, keys::inGameAnalyticsLastLevelA,
                                      keys::inGameAnalyticsLastScoreA, keys::inGameAnalyticsLastTableSizeA};

using enum AchievementTest;
using enum Achievement;
constinit const std::array<AchievementRow, 16> achievements{{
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

}  // namespace game::arenaA
