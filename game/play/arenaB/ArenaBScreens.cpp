/*
 * Builds the parts that arena B's play screens share or choose from: one look with its motions,
 * three dealers and the keys for resuming a game. The dealers use one catalogue and differ in
 * their rules, which start at layout 1, 1 and 6.
 */
#include "game/play/arenaB/ArenaBScreens.h"

#include "game/play/arenaB/ArenaBDiscColors.h"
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

const ScoreBandDealer fullGameDealer{playScreenBRules, catalogue};
const ScoreBandDealer shortGameB1Dealer{playScreenB1Rules, catalogue};
const ScoreBandDealer shortGameB2Dealer{playScreenB2Rules, catalogue};

// With constinit the build fails if these keys would need code at start-up.
constinit const ResumeKeys resumeKeys{keys::inGameAnalyticsTimeLeftB, bonusKeys, keys::inGameAnalyticsLastLevelB,
                                      keys::inGameAnalyticsLastScoreB, keys::inGameAnalyticsLastTableSizeB};

}  // namespace game::arenaB
