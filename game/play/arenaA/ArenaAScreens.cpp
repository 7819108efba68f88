/*
 * Defines the constants from which arena A's play screens are put together: look and scoring, one
 * dealer per game, and the record keys for resuming. The four dealers share one layout catalogue
 * and differ only in the rules they are given.
 */
#include "game/play/arenaA/ArenaAScreens.h"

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

const ScoreBandDealer fullGameDealer{playScreenARules, catalogue};
const ScoreBandDealer shortGameA1Dealer{playScreenA1Rules, catalogue};
const ScoreBandDealer shortGameA2Dealer{playScreenA2Rules, catalogue};
const ScoreBandDealer shortGameA3Dealer{playScreenA3Rules, catalogue};

// constinit makes the build fail if this ever needed run-time initialisation, so start-up code in
// other files can read it.
constinit const ResumeKeys resumeKeys{keys::inGameAnalyticsTimeLeftA, bonusKeys, keys::inGameAnalyticsLastLevelA,
                                      keys::inGameAnalyticsLastScoreA, keys::inGameAnalyticsLastTableSizeA};

}  // namespace game::arenaA
