/*
 * Checks which of the nine play buttons are open for a given player record. Each row builds a
 * record from a games-played count and a list of completion flags, then compares the whole result
 * of openPlayButtons with an array in strip order. The second test walks the playScreens table
 * directly, so a short game with a contradictory unlock rule fails there even if no row covers it.
 */
#include "game/screens/UnlockChain.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using game::keys::inGameAnalyticsGameCompletedA1;
using game::keys::inGameAnalyticsGameCompletedA2;
using game::keys::inGameAnalyticsGameCompletedA3;
using game::keys::inGameAnalyticsGameCompletedB1;
using game::keys::inGameAnalyticsGameCompletedB2;
using game::keys::inGameAnalyticsGameCompletedC1;

game::GameRecord recordWith(int gamesPlayed, const std::vector<game::RecordKey<bool>>& completed) {
    game::GameRecord record;
    record.set(game::keys::inGameAnalyticsTotalGamePlayed, gamesPlayed);
    // Only the listed flags are set. The rows rely on a flag that was never set reading as not
    // completed.
    for (const game::RecordKey<bool>& flag : completed) record.set(flag, true);
    return record;
}

// Strip order: A1 A2 A3 A B1 B2 B C1 C; the chain runs A1, A2, A3, B1, B2, C1.
TEST(UnlockChain, OpensButtonsFromGamesPlayedAndCompletionFlags) {
    struct Case {
        std::string name;
        game::GameRecord record;
        std::array<bool, 9> open;
    };
    const std::vector<game::RecordKey<bool>> all{inGameAnalyticsGameCompletedA1, inGameAnalyticsGameCompletedA2,
                                                 inGameAnalyticsGameCompletedA3, inGameAnalyticsGameCompletedB1,
                                                 inGameAnalyticsGameCompletedB2, inGameAnalyticsGameCompletedC1};
    // Each short game looks only at the one before it in the chain. In the gap row A1 and A3 are
    // completed but A2 is not: A2 (index 1) opens after A1, A3 (index 2) stays shut, and B1 (index
    // 4) still opens after A3. The full arenas, at indexes 3, 6 and 8, need just one counted game.
    const Case cases[] = {
        {"new record", recordWith(0, {}), {true, false, false, false, false, false, false, false, false}},
        {"one game", recordWith(1, {}), {true, false, false, true, false, false, true, false, true}},
        {"flags without games", recordWith(0, all), {true, false, false, false, false, false, false, false, false}},
        {"a gap in the chain", recordWith(3, {inGameAnalyticsGameCompletedA1, inGameAnalyticsGameCompletedA3}),
         {true, true, false, true, true, false, true, false, true}},
        {"the last short game opens nothing", recordWith(2, {inGameAnalyticsGameCompletedC1}),
         {true, false, false, true, false, false, true, false, true}},
        {"all open", recordWith(7, all), {true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::openPlayButtons(c.record), c.open);
    }
}

// A short game that names no screen to unlock after would open like a full arena.
TEST(UnlockChain, EveryShortGameOpensFromTheStartOrAfterAnother) {
    for (const game::PlayScreenConfig& screen : game::playScreens) {
        if (!screen.isFullArena()) {
            // Fails both for a screen with neither rule and for one with both: being open from the
            // start and having a predecessor exclude each other.
            EXPECT_EQ(screen.unlock.after.empty(), screen.unlock.isOpenFromStart) << screen.sceneName;
        }
    }
}

}  // namespace
