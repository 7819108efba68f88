#pragma once

#include "game/record/GameRecord.h"

#include <string_view>

namespace game {

struct RevivePrice {
    int lifeGems = 0;
    int secondsAdded = 0;
    bool operator==(const RevivePrice&) const = default;
};

// By the whole seconds left when the game ended. A game whose clock ran
// out can be revived too, though it gains no seconds.
RevivePrice revivePrice(int secondsLeft);

// Only after a play screen, and only when the balance covers the price.
bool isReviveOffered(int lifeGems, int secondsLeft, std::string_view fromGameScreen);

// The seconds a replay passes on; 30 for a name not in the table.
int replaySeconds(std::string_view sceneName);

// The first counted game on a record whose consent screen was never agreed
// to leads there first; a tutorial game never does.
bool shouldRedirectToConsent(bool consentShownOnce, int gamesPlayed, std::string_view fromGameScreen);

// What removing the play scene added to the totals, found by comparing the
// record before and after the removal; never below zero.
struct TotalsAdded {
    int gamesPlayed = 0;
    int score = 0;
    bool operator==(const TotalsAdded&) const = default;
};
TotalsAdded totalsAdded(const GameRecord& before, const GameRecord& after);

// The revive's record change: the new balance, and the ended game taken
// back out of the totals (it is counted again, whole, when the revived
// game ends).
void applyRevive(GameRecord& record, int newBalance, const TotalsAdded& added);

}  // namespace game
