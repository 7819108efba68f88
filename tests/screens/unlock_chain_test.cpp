#include "game/screens/UnlockChain.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using game::ShortGamesCompleted;

// Strip order: A1 A2 A3 A B1 B2 B C1 C.
TEST(UnlockChain, OpensButtonsFromGamesPlayedAndCompletionFlags) {
    struct Case {
        std::string name;
        int gamesPlayed;
        ShortGamesCompleted completed;
        std::array<bool, 9> open;
    };
    const ShortGamesCompleted none{};
    const ShortGamesCompleted all{true, true, true, true, true};
    const Case cases[] = {
        {"new record", 0, none, {true, false, false, false, false, false, false, false, false}},
        {"one game", 1, none, {true, false, false, true, false, false, true, false, true}},
        {"flags without games", 0, all, {true, false, false, false, false, false, false, false, false}},
        {"a gap in the chain", 3, {true, false, true, false, false},
         {true, true, false, true, true, false, true, false, true}},
        {"all open", 7, all, {true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::openPlayButtons(c.gamesPlayed, c.completed), c.open);
    }
}

TEST(UnlockChain, ReadsTheFiveFlagsAndIgnoresC1) {
    game::GameRecord record;
    record.set(game::keys::inGameAnalyticsGameCompletedA2, true);
    record.set(game::keys::inGameAnalyticsGameCompletedB2, true);
    record.set(game::keys::inGameAnalyticsGameCompletedC1, true);
    const ShortGamesCompleted completed = ShortGamesCompleted::from(record);
    EXPECT_EQ((std::array{completed.a1, completed.a2, completed.a3, completed.b1, completed.b2}),
              (std::array{false, true, false, false, true}));
}

TEST(UnlockChain, StripRowsStartTheirScenesWithTheirSeconds) {
    const auto& entries = game::playButtonEntries();
    std::string order;
    for (const game::PlayButtonEntry& entry : entries) order += std::string(entry.scene) + ":" + std::to_string(entry.playTimeTo) + " ";
    EXPECT_EQ(order,
              "playScreenA1:120 playScreenA2:120 playScreenA3:120 playScreenA:30 playScreenB1:120 playScreenB2:120 "
              "playScreenB:120 playScreenC1:300 playScreenC:300 ");
}

}  // namespace
