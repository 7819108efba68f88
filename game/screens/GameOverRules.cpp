#include "game/screens/GameOverRules.h"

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
    return fromGameScreen != tutorialSceneName && lifeGems >= revivePrice(secondsLeft).lifeGems;
}

int replaySeconds(std::string_view sceneName) {
    struct Row {
        std::string_view scene;
        int seconds;
    };
    static constexpr std::array<Row, 9> rows{{
        {"playScreenA1", 30},
        {"playScreenA2", 60},
        {"playScreenA3", 80},
        {"playScreenA", 30},
        {"playScreenB1", 80},
        {"playScreenB2", 85},
        {"playScreenB", 120},
        {"playScreenC1", 100},
        {"playScreenC", 300},
    }};
    for (const Row& row : rows)
        if (row.scene == sceneName) return row.seconds;
    return 30;
}

bool shouldRedirectToConsent(bool consentShownOnce, int gamesPlayed, std::string_view fromGameScreen) {
    return !consentShownOnce && gamesPlayed >= 1 && fromGameScreen != tutorialSceneName;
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
