/*
 * Plays a short continued game in each of the three arenas on a record whose totals already stand
 * at the largest int, and checks that they are still there afterwards. The record is filled before
 * entry; then the game is tapped and ended and its scene removed before the record is read again.
 * Signed overflow is undefined in C++, so a count has to be held at the limit before an addition
 * could pass it.
 */
#include "game/SceneNames.h"
#include "game/record/GameRecord.h"
#include "tests/support/PlayDriver.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;
using testing_support::PlayDriver;

constexpr int largest = std::numeric_limits<int>::max();

struct SavedAtTheTop {
    const char* scene;
    // References to the shared keys, so the loop can treat the three arenas alike.
    const game::RecordKey<int>& timeLeft;
    const game::RecordKey<int>& lastScore;
    const game::RecordKey<int>& lastLevel;
    const game::RecordKey<int>& lastTableSize;
    int level;
};

// A record edited or carried over from another device can hold counts at
// the top of int's range; a game played on it keeps them there instead of
// wrapping to negative numbers.
TEST(CountersAtTheTop, AContinuedGameOnARecordAtTheTopKeepsEveryCountThere) {
    const SavedAtTheTop cases[] = {
        {game::sceneNames::playScreenA, keys::inGameAnalyticsTimeLeftA, keys::inGameAnalyticsLastScoreA,
         keys::inGameAnalyticsLastLevelA, keys::inGameAnalyticsLastTableSizeA, 5},
        {game::sceneNames::playScreenB, keys::inGameAnalyticsTimeLeftB, keys::inGameAnalyticsLastScoreB,
         keys::inGameAnalyticsLastLevelB, keys::inGameAnalyticsLastTableSizeB, 7},
        {game::sceneNames::playScreenC, keys::inGameAnalyticsTimeLeftC, keys::inGameAnalyticsLastScoreC,
         keys::inGameAnalyticsLastLevelC, keys::inGameAnalyticsLastTableSizeC, 3},
    };
    // Each arena gets a driver of its own. A failed ASSERT leaves the whole test, so the arenas
    // after it are then not played.
    for (const SavedAtTheTop& c : cases) {
        SCOPED_TRACE(c.scene);
        PlayDriver driver;
        game::GameRecord record = driver.storedRecord();
        for (const game::RecordKey<int>* total :
             {&keys::inGameAnalyticsTotalScore, &keys::inGameAnalyticsTotalEmojiSaved,
              &keys::inGameAnalyticsTotalGamePlayed, &keys::inGameAnalyticsTotalLifeGems})
            record.set(*total, largest);
        // These counts are numbered from 1, so the length itself is the last valid number.
        for (int number = 1; number <= keys::inGameAnalyticsBlipbashed.length; ++number)
            record.set(keys::inGameAnalyticsBlipbashed, number, largest);
        record.set(c.timeLeft, 40);
        // One below the limit, so the first tap must reach it whatever a tap is worth, and later
        // taps must stay there.
        record.set(c.lastScore, largest - 1);
        record.set(c.lastLevel, c.level);
        // Three emoji allow two taps before the board is played out, so the four taps below can go
        // on to another board.
        record.set(c.lastTableSize, 3);
        driver.writeRecord(record);

        driver.enter(c.scene);
        driver.advance(300);
        ASSERT_EQ(driver.play().state().score, largest - 1);
        for (int tap = 0; tap < 4 && !driver.play().state().isEnding; ++tap) {
            ASSERT_TRUE(driver.tapTarget());
            driver.advance(400);
            EXPECT_EQ(driver.play().state().score, largest);
        }
        // A sum that had wrapped would show up here as a negative number.
        EXPECT_GE(driver.play().state().gemNumber, 0);
        // The taps may already have ended the game. If not, a wrong tap does, so that an arrival
        // can be expected in either case.
        if (!driver.play().state().isEnding) {
            ASSERT_TRUE(driver.tapWrongEmoji());
        }
        driver.advance(2500);
        ASSERT_FALSE(driver.arrivals.empty());
        driver.engine.scenes.removeScene(c.scene);

        const game::GameRecord stored = driver.storedRecord();
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalScore), largest);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalEmojiSaved), largest);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), largest);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalLifeGems), largest);
        // This key is not filled in above, so it has to reach the limit through the score of this
        // game.
        EXPECT_EQ(stored.get(keys::inGameAnalyticsHighestScore), largest);
        for (int number = 1; number <= keys::inGameAnalyticsBlipbashed.length; ++number)
            ASSERT_EQ(stored.get(keys::inGameAnalyticsBlipbashed, number), largest) << "emoji " << number;
    }
}

}  // namespace
