#include "game/screens/UnlockChain.h"

namespace game {

const std::array<PlayButtonEntry, playButtonCount>& playButtonEntries() {
    using enum PlayButtonSheet;
    static const std::array<PlayButtonEntry, playButtonCount> entries{{
        {"playButtonA1", playButtons, "playButtonA1Def", "playScreenA1", 120, 800.0, false},
        {"playButtonA2", playButtons, "playButtonA2Def", "playScreenA2", 120, 800.0, false},
        {"playButtonA3", playButtons, "playButtonA3Def", "playScreenA3", 120, 800.0, false},
        {"playButtonA", mainMenu, "playButtonADef", "playScreenA", 30, 700.0, true},
        {"playButtonB1", playButtons, "playButtonB1Def", "playScreenB1", 120, 800.0, false},
        {"playButtonB2", playButtons, "playButtonB2Def", "playScreenB2", 120, 800.0, false},
        {"playButtonB", mainMenu, "playButtonBDef", "playScreenB", 120, 700.0, true},
        {"playButtonC1", playButtons, "playButtonC1Def", "playScreenC1", 300, 800.0, false},
        {"playButtonC", mainMenu, "playButtonCDef", "playScreenC", 300, 700.0, true},
    }};
    return entries;
}

ShortGamesCompleted ShortGamesCompleted::from(const GameRecord& record) {
    return {record.get(keys::inGameAnalyticsGameCompletedA1), record.get(keys::inGameAnalyticsGameCompletedA2),
            record.get(keys::inGameAnalyticsGameCompletedA3), record.get(keys::inGameAnalyticsGameCompletedB1),
            record.get(keys::inGameAnalyticsGameCompletedB2)};
}

std::array<bool, playButtonCount> openPlayButtons(int gamesPlayed, const ShortGamesCompleted& completed) {
    if (gamesPlayed < 1) return {true, false, false, false, false, false, false, false, false};
    return {true, completed.a1, completed.a2, true, completed.a3, completed.b1, true, completed.b2, true};
}

}  // namespace game
