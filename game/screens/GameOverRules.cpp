/*
 * Decides what a finished game may lead to: a paid revive, a replay or the consent screen. The
 * rules work from their arguments and a table of play screens, and only applyRevive changes a
 * record, using the growth that totalsAdded found earlier.
 */
#include "game/screens/GameOverRules.h"

#include "engine/core/Saturating.h"
#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"

#include <algorithm>
#include <array>

namespace game {

// Tested from the highest bound down: 16 seconds cost 10 gems, 15 cost 20 and add 5, 10 cost 30
// and add 10. Zero or less falls through to the last line.
RevivePrice revivePrice(int secondsLeft) {
    if (secondsLeft >= 16) return {10, 0};
    if (secondsLeft >= 11) return {20, 5};
    if (secondsLeft >= 1) return {30, 10};
    return {10, 0};
}

bool isReviveOffered(int lifeGems, int secondsLeft, std::string_view fromGameScreen) {
    // With 12 seconds left the price is 20, so 20 gems are enough and 19 are not.
    return fromGameScreen != sceneNames::tutorialScreen && lifeGems >= revivePrice(secondsLeft).lifeGems;
}

int replaySeconds(std::string_view sceneName) {
    const PlayScreenConfig* play = findPlayScreen(sceneName);
    return play ? play->startingSeconds : 30;
}

bool shouldRedirectToConsent(bool consentShownOnce, int gamesPlayed, std::string_view fromGameScreen) {
    return !consentShownOnce && gamesPlayed >= 1 && fromGameScreen != sceneNames::tutorialScreen;
}

namespace {
// Stored values may sit anywhere in int's range: the difference never overflows.
int growthOf(const RecordKey<int>& key, const GameRecord& before, const GameRecord& after) {
    return std::max(0, engine::saturatingSub(after.get(key), before.get(key)));
}

// Stops at zero when the stored total is smaller than the amount.
void takeOff(GameRecord& record, const RecordKey<int>& key, int amount) {
    record.set(key, std::max(0, engine::saturatingSub(record.get(key), amount)));
}
}  // namespace

TotalsAdded totalsAdded(const GameRecord& before, const GameRecord& after) {
    return {growthOf(keys::inGameAnalyticsTotalGamePlayed, before, after),
            growthOf(keys::inGameAnalyticsTotalScore, before, after)};
}

void applyRevive(GameRecord& record, int newBalance, const TotalsAdded& added) {
    // Stored as given: the price must already be off the new balance.
    record.set(keys::inGameAnalyticsTotalLifeGems, newBalance);
    takeOff(record, keys::inGameAnalyticsTotalGamePlayed, added.gamesPlayed);
    takeOff(record, keys::inGameAnalyticsTotalScore, added.score);
}

}  // namespace game
