/*
 * Defines the constant objects that arena C's rows are built from: its look and motions, one
 * dealer for each of its two level tables, and the record keys a saved game resumes from.
 */
#include "game/play/arenaC/ArenaCScreens.h"

#include "game/play/arenaC/ArenaCMotions.h"
#include "game/play/arenaC/ArenaCThemes.h"

namespace game::arenaC {

// Keeps only the address of arenaCMotions, which has static storage and so stays valid for the
// whole run.
const Arena arena{.label = "C",
                  .pointsPerTap = pointsPerTap,
                  .discColorNight = blueDisc(true),
                  .discColorDay = blueDisc(false),
                  .starScale = 0.31,
                  .starDriftTime = 22000.0,
                  .motions = &arenaCMotions};

const ArenaCDealer fullGameDealer{playScreenCLevels};
const ArenaCDealer shortGameC1Dealer{playScreenC1Levels};

// Arena C gives no time bonus, so it keeps no bonus flag.
constinit const ResumeKeys resumeKeys{keys::inGameAnalyticsTimeLeftC, {}, keys::inGameAnalyticsLastLevelC,
                                      keys::inGameAnalyticsLastScoreC, keys::inGameAnalyticsLastTableSizeC};

}  // namespace game::arenaC
