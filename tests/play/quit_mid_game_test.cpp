// A run that ends (a closed window, a signal, the end of a script) while a
// game is on the screen.
#include "tests/support/PlayDriver.h"

#include "game/SceneNames.h"
#include "game/record/GameRecordKeys.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

// Adds up the counters of correct taps over all emoji numbers. The numbers start at 1, so the loop
// includes the length itself.
int counterSum(const game::GameRecord& record) {
    int sum = 0;
    for (int number = 1; number <= keys::inGameAnalyticsBlipbashed.length; ++number)
        sum += record.get(keys::inGameAnalyticsBlipbashed, number);
    return sum;
}

TEST(QuitMidGame, AFullArenasGameKeepsItsPlaceUncountedAndTheNextEntryContinuesIt) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenB);
    driver.advance(1000);
    // playCorrectly() returns the taps it made, so a run cut short by an early ending fails here
    // and not in the comparisons below.
    ASSERT_EQ(driver.playCorrectly(6), 6);
    // A copy, because the state is compared after the quit and again after a second game has taken
    // this one's place.
    const game::PlayState atQuit = driver.play().state();
    const int emojiLeft = static_cast<int>(driver.play().board().size());
    ASSERT_GT(atQuit.score, 0);

    driver.engine.scenes.quitAll();

    const game::GameRecord stored = driver.storedRecord();
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastScoreB), atQuit.score);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftB), atQuit.secondsLeft);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastLevelB), atQuit.levelNumber);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastTableSizeB), emojiLeft);
    // The six taps are kept in the counters for each emoji, while the totals below stay at zero:
    // the game is unfinished and will be counted when it really ends.
    EXPECT_EQ(counterSum(stored), 6);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 0);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalScore), 0);

    driver.enter(game::sceneNames::playScreenB);
    driver.advance(500);
    // The score and the level must come from the record, since the first game is gone.
    EXPECT_EQ(driver.play().state().score, atQuit.score);
    EXPECT_EQ(driver.play().state().levelNumber, atQuit.levelNumber);
}

TEST(QuitMidGame, LifeGemsEarnedBeforeTheQuitStayWithThePlayerAndAreNotPaidTwice) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenA);
    driver.advance(1000);
    // Taps until a board pays its first gem. The limit of 200 keeps the loop from running on if no
    // board ever pays.
    for (int taps = 0; taps < 200 && driver.play().state().currentPlayGemNumberEarned == 0; ++taps)
        ASSERT_EQ(driver.playCorrectly(1), 1);
    const int earned = driver.play().state().currentPlayGemNumberEarned;
    ASSERT_GT(earned, 0);
    // Nothing has been stored in this record before, so the balance at the start is the key's
    // fallback value.
    const int balanceBefore = keys::inGameAnalyticsTotalLifeGems.fallback;

    driver.engine.scenes.quitAll();
    EXPECT_EQ(driver.storedRecord().get(keys::inGameAnalyticsTotalLifeGems), balanceBefore + earned);

    driver.enter(game::sceneNames::playScreenA);
    driver.advance(500);
    const game::PlayState continued = driver.play().state();
    // The continued game may already have been paid for its own first board, so that amount is
    // added. With a balance of 20 and 1 gem earned, it starts from 21; adding the old gem again
    // would give 22.
    EXPECT_EQ(continued.gemNumber, balanceBefore + earned + continued.currentPlayGemNumberEarned);
    // The second quit must store the balance that the player saw. Gems from the first run would
    // show here if they were added once more.
    driver.engine.scenes.quitAll();
    EXPECT_EQ(driver.storedRecord().get(keys::inGameAnalyticsTotalLifeGems), continued.gemNumber);
}

// The wrong tap has ended the game; the game-over screen would have counted
// it a moment later.
TEST(QuitMidGame, AGameAlreadyEndingIsCountedAsItsRemovalWouldCountIt) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenA);
    driver.advance(1000);
    ASSERT_EQ(driver.playCorrectly(2), 2);
    ASSERT_TRUE(driver.tapWrongEmoji());

    // No time has passed since the wrong tap, so the game-over screen has not arrived and the quit
    // itself has to count the game.
    driver.engine.scenes.quitAll();

    const game::GameRecord stored = driver.storedRecord();
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 1);
    EXPECT_GT(stored.get(keys::inGameAnalyticsTotalScore), 0);
    // Only the two correct taps are in the counters; the wrong one adds nothing.
    EXPECT_EQ(counterSum(stored), 2);
}

TEST(QuitMidGame, AShortGameKeepsNothing) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenA1);
    driver.advance(1000);
    ASSERT_EQ(driver.playCorrectly(3), 3);
    // Taken after the taps, because the third tap on a screen with the first-time hint can itself
    // change the record. The comparison is then about the quit alone.
    const game::GameRecord before = driver.storedRecord();

    driver.engine.scenes.quitAll();

    // Compares the whole record as text, so a change to any key would fail, not just to those of
    // this arena.
    EXPECT_EQ(driver.storedRecord().json(), before.json());
}

}  // namespace
