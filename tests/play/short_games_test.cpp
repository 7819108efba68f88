#include "tests/support/PlayDriver.h"

#include "game/record/GameRecordKeys.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

struct PerfectGame {
    const char* scene;
    int taps;
    int score;
    int gemsEarned;
    game::RecordKey<bool> completionFlag;
};

class PerfectGames : public ::testing::TestWithParam<PerfectGame> {};

TEST_P(PerfectGames, APlayerWhoNeverMissesReachesTheCongratulations) {
    const PerfectGame& game = GetParam();
    PlayDriver driver;
    driver.enter(game.scene);
    driver.advance(700);
    const int taps = driver.playCorrectly();
    EXPECT_EQ(taps, game.taps);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{"congratScreen"}));
    EXPECT_EQ(driver.lastArrivalParams.number("fromScore"), game.score);
    const game::PlayState& state = driver.play().state();
    EXPECT_EQ(state.score, game.score);
    EXPECT_EQ(state.currentPlayGemNumberEarned, game.gemsEarned);
    EXPECT_TRUE(state.gameCompleted);

    driver.engine.scenes.removeScene(game.scene);
    const game::GameRecord stored = driver.storedRecord();
    EXPECT_TRUE(stored.get(game.completionFlag));
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 1);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalScore), game.score);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalLifeGems), 20 + game.gemsEarned);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalEmojiSaved), game.taps);
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, PerfectGames,
    ::testing::Values(PerfectGame{"playScreenA1", 22, 110, 4, keys::inGameAnalyticsGameCompletedA1},
                      PerfectGame{"playScreenA2", 46, 230, 5, keys::inGameAnalyticsGameCompletedA2},
                      PerfectGame{"playScreenA3", 69, 345, 10, keys::inGameAnalyticsGameCompletedA3},
                      // Levels 1 to 19, the last board of 25 played down to one: 195 taps;
                      // the board dealt after the completing tap pays its 2 gems too.
                      PerfectGame{"playScreenA", 195, 975, 27, keys::inGameAnalyticsGameCompletedA},
                      // One full board per level, 14 taps on the last: 6 points a tap and
                      // 2 gems a board, the board after the completing tap included.
                      PerfectGame{"playScreenB", 193, 1158, 32, keys::inGameAnalyticsGameCompletedB}),
    [](const auto& test) { return std::string(test.param.scene); });

// Arena C: 24 taps on each 25-emoji board, the last one's tap completing.
INSTANTIATE_TEST_SUITE_P(
    ArenaC, PerfectGames,
    ::testing::Values(PerfectGame{"playScreenC1", 72, 504, 6, keys::inGameAnalyticsGameCompletedC1},
                      PerfectGame{"playScreenC", 216, 1512, 18, keys::inGameAnalyticsGameCompletedC}),
    [](const auto& test) { return std::string(test.param.scene); });

TEST(ShortGames, AReviveAtOrAboveTheLastThresholdDealsThePlayableLastLevel) {
    PlayDriver driver;
    engine::SceneParams revive;
    revive.set("scoreTo", 115.0).set("playTimeTo", 20.0).set("emojiTableFrom", 2.0);
    driver.enter("playScreenA1", revive);
    EXPECT_EQ(driver.play().state().levelNumber, 6);
    EXPECT_EQ(driver.play().board().size(), 7u);
    ASSERT_TRUE(driver.target());
}

TEST(ShortGames, TheEmptyDealAfterCompletionStaysEmpty) {
    PlayDriver driver;
    driver.enter("playScreenA1");
    driver.advance(700);
    driver.playCorrectly(22);
    EXPECT_TRUE(driver.play().board().isEmpty());
    EXPECT_TRUE(driver.play().state().isDealtEmptyOnPurpose);
    EXPECT_EQ(driver.play().state().levelNumber, 6);
}

}  // namespace
