#include "game/play/arenaA/PlayScreenConfigsA.h"

#include "game/play/arenaA/ArenaADealer.h"
#include "game/play/arenaA/ArenaADiscColours.h"

namespace game {
namespace {

constexpr double arenaAStarScale = 0.32;
constexpr double arenaAStarDriftTime = 5000.0;

const ResumeKeys arenaAResumeKeys{keys::inGameAnalyticsTimeLeftA,
                                  {&keys::inGameAnalyticsSecondIncrementAddedA,
                                   &keys::inGameAnalyticsThirdIncrementAddedA},
                                  keys::inGameAnalyticsLastLevelA,
                                  keys::inGameAnalyticsLastScoreA,
                                  keys::inGameAnalyticsLastTableSizeA};

const ArenaADealer playScreenADealer{playScreenARules};
const ArenaADealer playScreenA1Dealer{playScreenA1Rules};
const ArenaADealer playScreenA2Dealer{playScreenA2Rules};
const ArenaADealer playScreenA3Dealer{playScreenA3Rules};

PlayScreenConfig arenaARow(const ArenaARules& rules, const BoardDealer& dealer, RecordKey<bool> completionFlag) {
    PlayScreenConfig row;
    row.sceneName = rules.sceneName;
    row.arena = 'A';
    row.totalLevels = rules.totalLevels;
    row.startingSeconds = rules.startingSeconds;
    row.pointsPerTap = rules.pointsPerTap;
    row.completionFlagKey = completionFlag;
    row.discColorNight = discColour(DiscColour::lilac, true);
    row.discColorDay = discColour(DiscColour::lilac, false);
    row.starScale = arenaAStarScale;
    row.starDriftTime = arenaAStarDriftTime;
    row.dealer = &dealer;
    return row;
}

PlayScreenConfig fullArenaA() {
    PlayScreenConfig row = arenaARow(playScreenARules, playScreenADealer, keys::inGameAnalyticsGameCompletedA);
    row.resumeKeys = &arenaAResumeKeys;
    row.maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedA;
    row.reportsToGameService = true;
    row.firstTimeHint = true;
    return row;
}

PlayScreenConfig shortGameA1() {
    PlayScreenConfig row = arenaARow(playScreenA1Rules, playScreenA1Dealer, keys::inGameAnalyticsGameCompletedA1);
    row.firstTimeHint = true;
    return row;
}

PlayScreenConfig shortGameA2() {
    PlayScreenConfig row = arenaARow(playScreenA2Rules, playScreenA2Dealer, keys::inGameAnalyticsGameCompletedA2);
    row.savesUncountedGames = true;
    return row;
}

PlayScreenConfig shortGameA3() {
    PlayScreenConfig row = arenaARow(playScreenA3Rules, playScreenA3Dealer, keys::inGameAnalyticsGameCompletedA3);
    row.firstTimeHint = true;
    return row;
}

}  // namespace

const PlayScreenConfig playScreenAConfig = fullArenaA();
const PlayScreenConfig playScreenA1Config = shortGameA1();
const PlayScreenConfig playScreenA2Config = shortGameA2();
const PlayScreenConfig playScreenA3Config = shortGameA3();

}  // namespace game
