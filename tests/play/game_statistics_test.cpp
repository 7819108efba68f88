/*
 * Checks what a finished game leaves in the record and what is then reported from it. A GameResult
 * goes through game::saveGameStatistics, or inside GameChanges through game::applyGameChanges,
 * which also stores taps per emoji and the resumable state. The leaderboard and achievement tests
 * fill a record by hand and compare the calls derived from it, including their order. The two
 * helpers supply the stored values and the game that most expected numbers are sums of.
 */
#include "game/play/EndOfGame.h"
#include "game/play/GameServiceReports.h"
#include "game/play/PlayScreenList.h"
#include "game/record/RecordDefaults.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

namespace keys = game::keys;
using game::GameRecord;
using game::GameResult;

// The default record supplies what is not set here, among it the 20 life gems that later sums
// start from.
GameRecord storedBefore() {
    GameRecord record = game::buildDefaultRecord("27-12-2026", "3.1.1");
    record.set(keys::inGameAnalyticsTotalGamePlayed, 4);
    record.set(keys::inGameAnalyticsHighestScore, 100);
    record.set(keys::inGameAnalyticsTotalScore, 300);
    record.set(keys::inGameAnalyticsTotalEmojiSaved, 60);
    record.set(keys::inGameAnalyticsHighestEmojiSaved, 25);
    record.set(keys::inGameAnalyticsMaxLevelReachedA, 6);
    return record;
}

// Chosen against storedBefore: score 125 beats the best of 100, 25 emoji only equal the best of
// 25, and level 8 passes level 6.
GameResult aGame() {
    GameResult result;
    result.score = 125;
    result.currentHighestScore = 100;
    result.emojiSavedNumber = 25;
    result.levelNumber = 8;
    result.gameCompleted = true;
    result.averageReactionTimeTotal = 812.5;
    result.currentPlayGemNumberEarned = 7;
    return result;
}

TEST(GameStatistics, ACountedGameMakesItsNineWrites) {
    GameRecord record = storedBefore();
    // The totals are stored value plus game: 300 + 125 = 425 points, 60 + 25 = 85 emoji, 4 + 1 = 5
    // games and 20 + 7 = 27 gems.
    game::saveGameStatistics(record, aGame(), game::playScreenNamed(game::sceneNames::playScreenA));
    EXPECT_EQ(record.get(keys::inGameAnalyticsHighestScore), 125);
    EXPECT_EQ(record.get(keys::inGameAnalyticsHighestEmojiSaved), 25);  // not beaten by an equal count
    EXPECT_EQ(record.get(keys::inGameAnalyticsMaxLevelReachedA), 8);
    EXPECT_TRUE(record.get(keys::inGameAnalyticsGameCompletedA));
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalScore), 425);
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalEmojiSaved), 85);
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalGamePlayed), 5);
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalLifeGems), 27);
    EXPECT_DOUBLE_EQ(record.get(keys::inGameAnalyticsAverageReactionTime), 812.5);
}

TEST(GameStatistics, TotalsStopAtTheLargestCount) {
    constexpr int largest = std::numeric_limits<int>::max();
    struct Case {
        int stored;
        int added;
        int expected;
    };
    // The rows stand on both sides of the limit: largest - 125 plus 125 lands exactly on it,
    // largest - 126 plus 125 stays one below, and largest - 100 plus 125 would pass it by 25.
    // Signed overflow is undefined in C++, so the sum has to be bounded before it is made, or made
    // in a wider type.
    const Case cases[] = {{largest, 125, largest}, {largest - 100, 125, largest}, {largest - 125, 125, largest},
                          {largest - 126, 125, largest - 1}, {largest, 0, largest}};
    const game::RecordKey<int>* totals[] = {&keys::inGameAnalyticsTotalScore, &keys::inGameAnalyticsTotalEmojiSaved,
                                            &keys::inGameAnalyticsTotalLifeGems};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.added));
        GameRecord record = storedBefore();
        for (const game::RecordKey<int>* total : totals) record.set(*total, c.stored);
        record.set(keys::inGameAnalyticsTotalGamePlayed, c.stored);
        GameResult result = aGame();
        // One amount feeds all three totals, so a single expected value serves for each of them.
        result.score = result.emojiSavedNumber = result.currentPlayGemNumberEarned = c.added;
        game::saveGameStatistics(record, result, game::playScreenNamed(game::sceneNames::playScreenA));
        for (const game::RecordKey<int>* total : totals) EXPECT_EQ(record.get(*total), c.expected) << total->name;
        // The games count grows by one whatever c.added is, so it has its own expectation; the
        // test for largest keeps this line from overflowing as well.
        EXPECT_EQ(record.get(keys::inGameAnalyticsTotalGamePlayed), c.stored == largest ? largest : c.stored + 1);
    }

    GameRecord record = storedBefore();
    // The per-emoji tap counters have the same ceiling: largest - 1 plus 3 taps stops at largest.
    // The 7 is the emoji's index within the key.
    record.set(keys::inGameAnalyticsBlipbashed, 7, largest - 1);
    game::GameChanges changes;
    changes.correctTapsByEmoji = {{7, 3}};
    game::applyGameChanges(record, game::playScreenNamed(game::sceneNames::playScreenA), changes);
    EXPECT_EQ(record.get(keys::inGameAnalyticsBlipbashed, 7), largest);
}

TEST(GameStatistics, AShortGameKeepsTheArenaLevelAndSetsOnlyItsOwnFlag) {
    GameRecord record = storedBefore();
    // Set before a game that is not completed, to show that a later failure leaves an earned flag
    // alone.
    record.set(keys::inGameAnalyticsGameCompletedA2, true);
    GameResult result = aGame();
    result.gameCompleted = false;
    game::saveGameStatistics(record, result, game::playScreenNamed(game::sceneNames::playScreenA2));
    // The game reached level 8, yet the stored 6 stays, because a game on playScreenA2 does not
    // count towards arena A's level.
    EXPECT_EQ(record.get(keys::inGameAnalyticsMaxLevelReachedA), 6);
    EXPECT_TRUE(record.get(keys::inGameAnalyticsGameCompletedA2));  // never cleared
    EXPECT_FALSE(record.get(keys::inGameAnalyticsGameCompletedA));
}

TEST(GameStatistics, TheBestScoreIsJudgedAgainstTheBestReadAtCreate) {
    GameRecord record = storedBefore();
    GameResult result = aGame();
    // 125 would beat the stored 100 but not this 130. The stored best staying at 100 shows that
    // the comparison uses the result's own field and not the record.
    result.currentHighestScore = 130;  // the best when the screen was made
    game::saveGameStatistics(record, result, game::playScreenNamed(game::sceneNames::playScreenA));
    EXPECT_EQ(record.get(keys::inGameAnalyticsHighestScore), 100);
}

TEST(Leaderboards, AreSentOnlyPastTheirThresholds) {
    // Each value sits exactly on its limit, and a limit itself is not enough. The averages would
    // be high, 100 / 4 = 25 emoji and 800 / 4 = 200 points a game, but four games are too few for
    // either to be sent.
    GameRecord record;
    record.set(keys::inGameAnalyticsHighestScore, 120);
    record.set(keys::inGameAnalyticsTotalEmojiSaved, 100);
    record.set(keys::inGameAnalyticsHighestEmojiSaved, 20);
    record.set(keys::inGameAnalyticsAverageReactionTime, 500.0);
    record.set(keys::inGameAnalyticsTotalGamePlayed, 4);
    record.set(keys::inGameAnalyticsTotalScore, 4 * 200);
    EXPECT_TRUE(game::leaderboardScores(record).empty());

    // The reaction time is bounded on both sides: 500 and 1500 are both left out, while 1499.5 is
    // sent further down.
    record.set(keys::inGameAnalyticsAverageReactionTime, 1500.0);
    EXPECT_TRUE(game::leaderboardScores(record).empty());

    // One step past each limit. The fifth game brings in the averages as well: 105 / 5 = 21 emoji
    // and 605 / 5 = 121 points.
    record.set(keys::inGameAnalyticsHighestScore, 121);
    record.set(keys::inGameAnalyticsTotalEmojiSaved, 105);
    record.set(keys::inGameAnalyticsHighestEmojiSaved, 21);
    record.set(keys::inGameAnalyticsAverageReactionTime, 1499.5);
    record.set(keys::inGameAnalyticsTotalGamePlayed, 5);
    record.set(keys::inGameAnalyticsTotalScore, 605);  // 121 a game
    const auto scores = game::leaderboardScores(record);
    using game::Leaderboard;
    // An assertion and not an expectation, since the lines below index up to scores[5].
    ASSERT_EQ(scores.size(), 6u);
    EXPECT_EQ(scores[0].board, Leaderboard::bestScore);
    EXPECT_EQ(scores[1].board, Leaderboard::totalEmojiSaved);
    EXPECT_EQ(scores[2].board, Leaderboard::bestEmojiSaved);
    EXPECT_EQ(scores[3].board, Leaderboard::averageReactionTime);
    EXPECT_EQ(scores[4].board, Leaderboard::averageEmojiSaved);
    EXPECT_DOUBLE_EQ(scores[4].score, 21.0);
    EXPECT_EQ(scores[5].board, Leaderboard::averageScore);
    EXPECT_DOUBLE_EQ(scores[5].score, 121.0);
}

TEST(Achievements, ArenaAReportsItsSixteenCallsInOrder) {
    GameRecord record;
    record.set(keys::inGameAnalyticsTotalGamePlayed, 11);
    record.set(keys::inGameAnalyticsGameCompletedA, true);
    GameResult result = aGame();
    result.levelNumber = 14;
    // Games played and the completion flag are set in the record, while level, emoji saved and
    // gems come from the result. That is why both must be prepared before the call.
    const auto calls = game::achievementCalls(game::playScreenNamed(game::sceneNames::playScreenA), record, result);
    ASSERT_EQ(calls.size(), 16u);
    EXPECT_TRUE(calls[6].isUnlock);
    // Step calls carry the game's own amounts: 25 emoji saved here, 7 gems in the last call.
    EXPECT_EQ(calls[7].steps, 25);
    EXPECT_EQ(calls[15].steps, 7);

    record.set(keys::inGameAnalyticsTotalGamePlayed, 12);
    record.set(keys::inGameAnalyticsGameCompletedA, false);
    result.levelNumber = 6;
    result.currentPlayGemNumberEarned = 0;
    namespace achievement = game::achievement;
    const auto fewer = game::achievementCalls(game::playScreenNamed(game::sceneNames::playScreenA), record, result);
    ASSERT_EQ(fewer.size(), 6u);  // second games-played step, level 5 and four emoji-saved steps
    EXPECT_EQ(fewer[0].achievement, achievement::gamesPlayedSecond);
    EXPECT_EQ(fewer[1].achievement, achievement::levelFiveReached);
    // No emoji saved means no emoji-saved steps at all, rather than four steps of zero: 6 - 4
    // leaves 2.
    result.emojiSavedNumber = 0;
    EXPECT_EQ(game::achievementCalls(game::playScreenNamed(game::sceneNames::playScreenA), record, result).size(), 2u);
    // The same record and result give nothing on playScreenA1, so the screen decides which
    // achievements can be reported.
    EXPECT_TRUE(game::achievementCalls(game::playScreenNamed(game::sceneNames::playScreenA1), record, result).empty());
}

TEST(Achievements, ArenaBReportsItsEightCallsInTableOrder) {
    namespace achievement = game::achievement;
    GameRecord record;
    record.set(keys::inGameAnalyticsTotalGamePlayed, 51);
    record.set(keys::inGameAnalyticsGameCompletedB, true);
    GameResult result = aGame();
    result.levelNumber = 14;
    const auto calls = game::achievementCalls(game::playScreenNamed(game::sceneNames::playScreenB), record, result);
    // The order is part of what is checked, so a reordered achievement table fails here even if
    // the set of calls is the same.
    const std::vector<game::Achievement> order{achievement::levelFourteenReached, achievement::arenaBCompleted,
                                               achievement::emojiSavedThird,      achievement::emojiSavedFourth,
                                               achievement::lifeGemsThird,        achievement::lifeGemsFourth,
                                               achievement::lifeGemsFifth,        achievement::gamesPlayedSecond};
    ASSERT_EQ(calls.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(calls[i].achievement, order[i]) << i;
    EXPECT_TRUE(calls[1].isUnlock);
    EXPECT_EQ(calls[2].steps, result.emojiSavedNumber);
    EXPECT_EQ(calls[4].steps, result.currentPlayGemNumberEarned);
    // A games-played step is always worth one game in this check, unlike the emoji and gem steps,
    // which add the game's amounts.
    EXPECT_EQ(calls[7].steps, 1);

    record.set(keys::inGameAnalyticsTotalGamePlayed, 52);
    // The result still says gameCompleted, so the missing arenaBCompleted call shows that
    // completion is read from the record's flag. Statistics therefore have to be saved before
    // achievements are worked out.
    record.set(keys::inGameAnalyticsGameCompletedB, false);
    result.levelNumber = 13;
    result.currentPlayGemNumberEarned = 0;
    const auto fewer = game::achievementCalls(game::playScreenNamed(game::sceneNames::playScreenB), record, result);
    ASSERT_EQ(fewer.size(), 2u);  // the two emoji-saved steps alone
    EXPECT_EQ(fewer[0].achievement, achievement::emojiSavedThird);
}

TEST(EndOfGame, AppliesTheGameToTheRecordAsStoredAtRemoval) {
    GameRecord stored = storedBefore();
    stored.set(keys::inGameAnalyticsTotalLifeGems, 45);  // a rewarded video since create
    stored.set(keys::inGameAnalyticsBlipbashed, 7, 2);
    game::GameChanges changes;
    // Emoji 7 already has 2 taps stored and goes to 5; emoji 200 has none set here and starts
    // counting at 1.
    changes.correctTapsByEmoji = {{7, 3}, {200, 1}};
    changes.resume = game::SavedGame{12, {true, false}, 8, 125, 4};
    // countedGame is still empty, so only taps and resume values are written; games played and
    // gems keep their stored values.
    game::applyGameChanges(stored, game::playScreenNamed(game::sceneNames::playScreenA), changes);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsBlipbashed, 7), 5);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsBlipbashed, 200), 1);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftA), 12);
    EXPECT_TRUE(stored.get(keys::inGameAnalyticsSecondIncrementAddedA));
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastTableSizeA), 4);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalLifeGems), 45);  // not counted: the balance stays
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 4);

    // The 7 gems go on top of the 45 now stored, giving 52. Adding them to the 20 held at create
    // would give 27 and lose the video's reward. The same changes are applied a second time, so
    // emoji 7 gains another 3 taps, 5 + 3 = 8.
    changes.countedGame = aGame();  // 20 gems at create, 7 earned
    game::applyGameChanges(stored, game::playScreenNamed(game::sceneNames::playScreenA), changes);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalLifeGems), 52);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsBlipbashed, 7), 8);
}

}  // namespace
