#include "game/screens/GameOverRules.h"

#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"

#include <algorithm>
#include <array>

namespace game {

RevivePrice revivePrice(int secondsLeft) {
    if (secondsLeft >= 16) return {10, 0};
    if (secondsLeft >= 11) return {20, 5};
    if (secondsLeft >= 1) return {30, 10};
    return {10, 0};
}

bool isReviveOffered(int lifeGems, int secondsLeft, std::string_view fromGameScreen) {
    return fromGameScreen != sceneNames::tutorialScreen && lifeGems >= revivePrice(secondsLeft).lifeGems;
}

int replaySeconds(std::string_view sceneName) {
    const PlayScreenConfig* play = findPlayScreen(sceneName);
    return play ? play->startingSeconds : 30;
}

bool shouldRedirectToConsent(bool consentShownOnce, int gamesPlayed, std::string_view fromGameScreen) {
    return !consentShownOnce && gamesPlayed >= 1 && fromGameScreen != sceneNames::tutorialScreen;
}

TotalsAdded totalsAdded(const GameRecord& before, const GameRecord& after) {
    return {std::max(0, after.get(keys::inGameAnalyticsTotalGamePlayed) - before.get(keys::inGameAnalyticsTotalGamePlayed)),
            std::max(0, after.get(keys::inGameAnalyticsTotalScore) - before.get(keys::inGameAnalyticsTotalScore))};
}

void applyRevive(GameRecord& record, int newBalance, const TotalsAdded& added) {
    record.set(keys::inGameAnalyticsTotalLifeGems, newBalance);
    record.set(keys::inGameAnalyticsTotalGamePlayed,
               std::max(0, record.get(keys::inGameAnalyticsTotalGamePlayed) - added.gamesPlayed));
    record.set(keys::inGameAnalyticsTotalScore, std::max(0, record.get(keys::inGameAnalyticsTotalScore) - added.score));
}

}  // namespace game
