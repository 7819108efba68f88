/*
 * Plays complete games without a mistake and checks the totals, then looks at what is dealt around
 * the last level. Each case gives a scene and its expected numbers; playCorrectly() taps targets
 * until the game ends or a given number of taps is reached. The record is checked after the scene
 * has been removed, because that is when the finished game is in it. The numbers depend on each
 * other: a change to a board's size, to the points for a tap or to a level's threshold changes
 * taps, score and gems together.
 */
#include "tests/support/PlayDriver.h"

#include "game/SceneNames.h"
#include "game/record/GameRecordKeys.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

// The score is the taps times the points of the arena: 5 in arena A (22 x 5 = 110), 6 in arena B
// (62 x 6 = 372) and 7 in arena C (72 x 7 = 504).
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
    // Without a number it plays on to the end of the game and returns the taps that took.
    const int taps = driver.playCorrectly();
    EXPECT_EQ(taps, game.taps);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::congratScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("fromScore"), game.score);
    const game::PlayState& state = driver.play().state();
    EXPECT_EQ(state.score, game.score);
    EXPECT_EQ(state.currentPlayGemNumberEarned, game.gemsEarned);
    EXPECT_TRUE(state.gameCompleted);

    // Must come before the record is read, so that the finished game has been written.
    driver.engine.scenes.removeScene(game.scene);
    const game::GameRecord stored = driver.storedRecord();
    EXPECT_TRUE(stored.get(game.completionFlag));
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 1);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalScore), game.score);
    // A new player starts with 20 gems, and those earned in the game are added.
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalLifeGems), 20 + game.gemsEarned);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalEmojiSaved), game.taps);
}

// A board is played down to one emoji, not to none, so it takes one tap fewer than it has emoji.
// The five boards of playScreenB1 hold 67 emoji, which makes 62 taps.
INSTANTIATE_TEST_SUITE_P(
    Arenas, PerfectGames,
    ::testing::Values(PerfectGame{game::sceneNames::playScreenA1, 22, 110, 4, keys::inGameAnalyticsGameCompletedA1},
                      PerfectGame{game::sceneNames::playScreenA2, 46, 230, 5, keys::inGameAnalyticsGameCompletedA2},
                      PerfectGame{game::sceneNames::playScreenA3, 69, 345, 10, keys::inGameAnalyticsGameCompletedA3},
                      // Levels 1 to 19, the last board of 25 played down to one: 195 taps;
                      // the board dealt after the completing tap pays its 2 gems too.
                      PerfectGame{game::sceneNames::playScreenA, 195, 975, 27, keys::inGameAnalyticsGameCompletedA},
                      // One full board per level, 14 taps on the last: 6 points a tap and
                      // 2 gems a board, the board after the completing tap included.
                      PerfectGame{game::sceneNames::playScreenB, 193, 1158, 32, keys::inGameAnalyticsGameCompletedB},
                      // Layouts 1 to 5 (11, 13, 14, 17, 12 emoji) and 6 to 10 (13, 20, 9, 25, 8),
                      // each played down to one; nothing is dealt after the completing tap.
                      PerfectGame{game::sceneNames::playScreenB1, 62, 372, 10, keys::inGameAnalyticsGameCompletedB1},
                      PerfectGame{game::sceneNames::playScreenB2, 70, 420, 10, keys::inGameAnalyticsGameCompletedB2}),
    [](const auto& test) { return std::string(test.param.scene); });

// Arena C: 24 taps on each 25-emoji board, the last one's tap completing.
INSTANTIATE_TEST_SUITE_P(
    ArenaC, PerfectGames,
    ::testing::Values(PerfectGame{game::sceneNames::playScreenC1, 72, 504, 6, keys::inGameAnalyticsGameCompletedC1},
                      PerfectGame{game::sceneNames::playScreenC, 216, 1512, 18, keys::inGameAnalyticsGameCompletedC}),
    [](const auto& test) { return std::string(test.param.scene); });

TEST(ShortGames, AReviveAtOrAboveTheLastThresholdDealsThePlayableLastLevel) {
    PlayDriver driver;
    engine::SceneParams revive;
    // A perfect game on this screen ends at 110, so 115 is already past the last threshold. Such a
    // score must still give a board to play, not the empty deal that follows a completed game.
    revive.set("scoreTo", 115.0).set("playTimeTo", 20.0).set("emojiTableFrom", 2.0);
    driver.enter(game::sceneNames::playScreenA1, revive);
    EXPECT_EQ(driver.play().state().levelNumber, 6);
    // The revive asks for 2 emoji, but the last level lays its full seven.
    EXPECT_EQ(driver.play().board().size(), 7u);
    ASSERT_TRUE(driver.target());
}

// The expected levels can repeat. On playScreenA1 the first tap gives 5 points, short of the 10
// for level 2, so level 1 is dealt twice; the second 6 is the empty deal after the completing tap.
struct EmptyDealCase {
    const char* scene;
    int taps;
    int lastLevel;
    std::vector<int> levelUps;  // the levels logged, in order
};

class EmptyDealAfterCompletion : public ::testing::TestWithParam<EmptyDealCase> {};

TEST_P(EmptyDealAfterCompletion, StaysEmptyOnTheLastLevel) {
    const EmptyDealCase& c = GetParam();
    PlayDriver driver;
    game::GameRecord record = driver.storedRecord();
    record.set(keys::consentDataGoogleAnalytics, true);
    driver.writeRecord(record);
    driver.enter(c.scene);
    driver.advance(700);
    // Exactly the taps of a perfect game, so the last one is the completing tap.
    driver.playCorrectly(c.taps);
    const game::PlayEngine& play = driver.play();
    EXPECT_TRUE(play.board().isEmpty());
    // Tells this empty board from one that the player has just cleared, which would be replaced by
    // a new deal.
    EXPECT_TRUE(play.state().isDealtEmptyOnPurpose);
    EXPECT_EQ(play.state().levelNumber, c.lastLevel);
    // The level shown must stay at the last one, such as 6/6, and not count the empty deal as a
    // level 7.
    const std::string levelText = std::to_string(c.lastLevel) + "/" + std::to_string(c.lastLevel);
    EXPECT_EQ(driver.engine.displayList.get(play.view().levelNumberText)->text.text, levelText);
    std::vector<int> levelUps;
    // The event names and their fields are parallel lists, so one index serves both. Other events
    // are passed over.
    for (std::size_t i = 0; i < driver.analytics.events.size(); ++i)
        if (driver.analytics.events[i] == "level_up") levelUps.push_back(driver.analytics.eventFields[i]["level"].get<int>());
    EXPECT_EQ(levelUps, c.levelUps);
}

// Arena A's short games report the empty deal as one more level; arena B's
// report only the boards they lay.
INSTANTIATE_TEST_SUITE_P(
    ShortGames, EmptyDealAfterCompletion,
    ::testing::Values(EmptyDealCase{game::sceneNames::playScreenA1, 22, 6, {1, 1, 2, 3, 4, 5, 6, 6}},
                      EmptyDealCase{game::sceneNames::playScreenB1, 62, 5, {1, 2, 3, 4, 5}},
                      EmptyDealCase{game::sceneNames::playScreenB2, 70, 5, {1, 2, 3, 4, 5}}),
    [](const auto& test) { return std::string(test.param.scene); });

struct LastThresholdRevive {
    const char* scene;
    int lastThreshold;
    game::RecordKey<bool> completionFlag;
};

class RevivesAtTheLastThreshold : public ::testing::TestWithParam<LastThresholdRevive> {};

// Without the last level a paid revive could only run out its clock.
TEST_P(RevivesAtTheLastThreshold, PlayTheLastLevelToTheCongratulationsAndCount) {
    const LastThresholdRevive& c = GetParam();
    PlayDriver driver;
    engine::SceneParams revive;
    // The threshold is the score of a perfect game, the highest a player can bring to a revive
    // without having played more than the usual boards.
    revive.set("scoreTo", static_cast<double>(c.lastThreshold)).set("playTimeTo", 20.0).set("emojiTableFrom", 2.0);
    driver.enter(c.scene, revive);
    const game::PlayEngine& play = driver.play();
    EXPECT_EQ(play.state().levelNumber, 5);
    // Two is the least that can be played, as a board ends with one emoji left.
    EXPECT_GE(play.board().size(), 2u);
    EXPECT_EQ(play.state().gemNumber, 20);  // a revive board pays nothing
    ASSERT_TRUE(driver.target());
    // Kept before playing, because the number of taps and the final score both follow from it.
    const int emojiShown = static_cast<int>(play.board().size());

    driver.advance(300);
    EXPECT_EQ(driver.playCorrectly(), emojiShown - 1);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::congratScreen}));
    // Each tap gives 6 points and one emoji stays. With 4 emoji shown at 372, three taps end at
    // 372 + 18 = 390.
    EXPECT_EQ(driver.lastArrivalParams.number("fromScore"), c.lastThreshold + 6 * (emojiShown - 1));
    driver.engine.scenes.removeScene(c.scene);
    const game::GameRecord stored = driver.storedRecord();
    EXPECT_TRUE(stored.get(c.completionFlag));
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 1);
}

// Both thresholds equal the scores of the perfect games above: 62 x 6 = 372 and 70 x 6 = 420. If
// the boards or the points change, these must change with them.
INSTANTIATE_TEST_SUITE_P(
    ArenaB, RevivesAtTheLastThreshold,
    ::testing::Values(LastThresholdRevive{game::sceneNames::playScreenB1, 372, keys::inGameAnalyticsGameCompletedB1},
                      LastThresholdRevive{game::sceneNames::playScreenB2, 420, keys::inGameAnalyticsGameCompletedB2}),
    [](const auto& test) { return std::string(test.param.scene); });

}  // namespace
