/*
 * Plays arena C and its three-level short game from entry to exit through PlayDriver and checks
 * what each leaves behind. Typically a test writes a saved game into the stored record, enters the
 * play scene, moves time on in milliseconds and taps, then looks at the play state, the scene
 * arrivals and the record. The record has to be written before the scene is entered, because the
 * saved game is taken up on entry. Time has to be advanced before an arrival is checked, as a
 * change of scene comes some time after its cause.
 */
#include "tests/support/PlayDriver.h"

#include "game/SceneNames.h"
#include "game/play/Achievements.h"
#include "game/play/arenaC/ArenaCGrid.h"
#include "game/record/GameRecordKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

// An arena C game as the resume keys would hold it.
struct SavedGameC {
    // The clock decides whether the other three count: without a revive, 1 second or less opens a
    // fresh game in the tests below, while 2 or more continues.
    int secondsLeft;
    int level;
    int score;
    // Counts the emoji that stays at the end. A board is played out at 1, so 6 left means 5 more
    // correct taps.
    int emojiLeft;
};

// Starts from the record already stored and changes these four keys alone, so keys set by an
// earlier writeRecord survive.
void saveGameC(PlayDriver& driver, const SavedGameC& game) {
    game::GameRecord record = driver.storedRecord();
    record.set(keys::inGameAnalyticsTimeLeftC, game.secondsLeft);
    record.set(keys::inGameAnalyticsLastLevelC, game.level);
    record.set(keys::inGameAnalyticsLastScoreC, game.score);
    record.set(keys::inGameAnalyticsLastTableSizeC, game.emojiLeft);
    driver.writeRecord(record);
}

// There is no level among the parameters, so a revive in the full arena takes its level from the
// record.
engine::SceneParams reviveParams(double score, double seconds, double emojiLeft) {
    engine::SceneParams params;
    params.set("scoreTo", score).set("playTimeTo", seconds).set("emojiTableFrom", emojiLeft);
    return params;
}

// One row holds what is stored, what the caller hands over and what the scene must open with. The
// table fills the members by position, so their order matters.
struct ArenaCEntry {
    const char* name;
    SavedGameC saved;
    engine::SceneParams params;
    int level;
    int score;
    int seconds;
    std::size_t emoji;
};

class ArenaCEntries : public ::testing::TestWithParam<ArenaCEntry> {};

// The state is read straight after entry, before any time passes, so the clock still shows its
// full opening value.
TEST_P(ArenaCEntries, OpenOnTheLevelBoardScoreAndClockTheyShould) {
    const ArenaCEntry& entry = GetParam();
    PlayDriver driver;
    saveGameC(driver, entry.saved);
    driver.enter(game::sceneNames::playScreenC, entry.params);
    const game::PlayState& state = driver.play().state();
    EXPECT_EQ(state.levelNumber, entry.level);
    EXPECT_EQ(state.score, entry.score);
    EXPECT_EQ(state.secondsLeft, entry.seconds);
    EXPECT_EQ(driver.play().board().size(), entry.emoji);
    EXPECT_FALSE(state.gameCompleted);
    // Long enough to notice a game wrongly taken as completed, which would have left for the
    // congratulations by 600 ms.
    driver.advance(700);
    EXPECT_TRUE(driver.arrivals.empty());
}

// In "playedOutBoard" 1 emoji is left at level 4, so level 5 opens with 25. "clampedRecord" has -5
// seconds and starts afresh, whatever its other numbers, while "clampedCount" has 90 seconds and
// goes on, with level 40 cut to 9 and 900 emoji cut to 25. In the revive rows the clock handed
// over wins: 40 is stored, 50 is passed, 50 is shown.
INSTANTIATE_TEST_SUITE_P(
    Table, ArenaCEntries,
    ::testing::Values(ArenaCEntry{"fresh", {1, 6, 300, 9}, {}, 1, 0, 300, 25},
                      ArenaCEntry{"recordDefaults", {300, 1, 0, 26}, {}, 1, 0, 300, 25},
                      ArenaCEntry{"continued", {200, 5, 500, 7}, {}, 5, 500, 200, 7},
                      ArenaCEntry{"playedOutBoard", {200, 4, 500, 1}, {}, 5, 500, 200, 25},
                      ArenaCEntry{"reviveAfterWrongTap", {40, 4, 400, 6}, reviveParams(400, 50, 6), 4, 400, 50, 6},
                      // The clock had run out; the revive still plays on where the game stood.
                      ArenaCEntry{"reviveAfterTimeOut", {0, 5, 700, 12}, reviveParams(700, 0, 12), 5, 700, 0, 12},
                      ArenaCEntry{"reviveOnTheLastBoard", {30, 9, 1400, 6}, reviveParams(1400, 40, 6), 9, 1400, 40, 6},
                      // A game left on its last board comes back with that board, not completed.
                      ArenaCEntry{"continuedOnTheLastBoard", {90, 9, 1400, 6}, {}, 9, 1400, 90, 6},
                      ArenaCEntry{"clampedRecord", {-5, 40, -3, 900}, {}, 1, 0, 300, 25},
                      ArenaCEntry{"clampedCount", {90, 40, 100, 900}, {}, 9, 100, 90, 25}),
    [](const auto& test) { return std::string(test.param.name); });

// All cells shrink from scale 0.7 to about 0.4, but the major ones set off first. At 500 ms they
// are already smaller while the others still rest at 0.7.
TEST(ArenaC, TheGridPulsesAsACheckerboardToOneScale) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenC);
    const std::vector<game::BoardEmoji>& board = driver.play().board().entries();
    // Stops on a wrong size, because the loops below index the board by slot.
    ASSERT_EQ(board.size(), 25u);
    std::set<int> numbers;
    // A set drops repeats, so 25 distinct numbers mean that no emoji appears twice.
    for (const game::BoardEmoji& emoji : board) numbers.insert(emoji.emojiNumber);
    EXPECT_EQ(numbers.size(), 25u);
    auto scaleOf = [&](std::size_t k) { return driver.engine.displayList.get(board[k].object)->xScale; };
    driver.advance(500);
    for (std::size_t k = 0; k < board.size(); ++k) {
        // Slots count from 1 and board entries from 0. Entry 6 is therefore slot 7, in row 2 and
        // column 2, which is a major cell.
        const bool major = game::arenaC::isMajorCell(game::arenaC::cellOfSlot(static_cast<int>(k) + 1));
        if (major)
            EXPECT_LT(scaleOf(k), 0.69) << k;
        else
            EXPECT_DOUBLE_EQ(scaleOf(k), 0.7) << k;
    }
    // The 150 steps of 20 ms follow each cell for 3 seconds. Sampling can step over the exact
    // lowest point, so the check below allows 0.01.
    std::vector<double> smallest(board.size(), 0.7);
    for (int step = 0; step < 150; ++step) {
        driver.advance(20);
        for (std::size_t k = 0; k < board.size(); ++k) smallest[k] = std::min(smallest[k], scaleOf(k));
    }
    for (std::size_t k = 0; k < board.size(); ++k) EXPECT_NEAR(smallest[k], 0.4, 0.01) << k;
}

// Six emoji take five taps at 7 points each, so the score ends at 1400 + 5 * 7 = 1435.
TEST(ArenaC, AGameLeftOnItsLastBoardIsPlayedToTheCongratulations) {
    PlayDriver driver;
    saveGameC(driver, {90, 9, 1400, 6});
    driver.enter(game::sceneNames::playScreenC);
    driver.advance(700);
    EXPECT_EQ(driver.playCorrectly(), 5);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::congratScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("fromScore"), 1435.0);
    // The completion flag is looked up once the scene is gone, so it has to be in the stored
    // record and not just in the running game.
    driver.engine.scenes.removeScene(game::sceneNames::playScreenC);
    EXPECT_TRUE(driver.storedRecord().get(keys::inGameAnalyticsGameCompletedC));
}

// Level 9 with no emoji left stands for a completed game. It gets no board and moves on with its
// stored 1512 points. Such a visit is not a game, so it may neither use up seconds nor add to the
// games played.
TEST(ArenaC, ACompletedGameLeadsToTheCongratulationsUntilItIsReset) {
    PlayDriver driver;
    saveGameC(driver, {40, 9, 1512, 0});
    // Taken before entry, so that the number of games played can be compared with itself, whatever
    // it starts at.
    const game::GameRecord before = driver.storedRecord();
    driver.enter(game::sceneNames::playScreenC);
    EXPECT_TRUE(driver.play().board().isEmpty());
    EXPECT_TRUE(driver.play().state().gameCompleted);
    driver.advance(600);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::congratScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("fromScore"), 1512.0);
    driver.engine.scenes.removeScene(game::sceneNames::playScreenC);
    const game::GameRecord after = driver.storedRecord();
    EXPECT_EQ(after.get(keys::inGameAnalyticsTimeLeftC), 40);
    EXPECT_EQ(after.get(keys::inGameAnalyticsTotalGamePlayed), before.get(keys::inGameAnalyticsTotalGamePlayed));

    // The scoreboard's reset writes the defaults: level 1 again.
    saveGameC(driver, {300, 1, 0, 26});
    // The same driver enters again, so nothing kept from the completed visit may override the
    // newly written keys.
    driver.enter(game::sceneNames::playScreenC);
    EXPECT_EQ(driver.play().state().levelNumber, 1);
    EXPECT_EQ(driver.play().board().size(), 25u);
}

// The correct tap adds 7 points and takes one emoji, which turns 600 and 9 into 607 and 8. The
// wrong tap ends the game and changes neither number.
TEST(ArenaC, TheRemovalWritesTheFourResumeKeys) {
    PlayDriver driver;
    saveGameC(driver, {150, 6, 600, 9});
    driver.enter(game::sceneNames::playScreenC);
    driver.advance(1000);
    ASSERT_TRUE(driver.tapTarget());
    driver.advance(150);
    ASSERT_TRUE(driver.tapWrongEmoji());
    driver.advance(2000);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("emojiTableFrom"), 8.0);  // the wrongly tapped one counted
    const game::GameRecord stored = driver.storedRecord();
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftC), 148);  // 2.75 s in, as handed over
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastLevelC), 6);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastScoreC), 607);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastTableSizeC), 8);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsMaxLevelReachedC), 6);
}

// The second entry uses the same driver and so reads what the first game stored. With 0 seconds
// the stored level and score are passed over.
TEST(ArenaC, ATimeOutSavesNoSecondsSoTheNextEntryIsFresh) {
    PlayDriver driver;
    saveGameC(driver, {3, 4, 300, 20});
    driver.enter(game::sceneNames::playScreenC);
    // Twice the three seconds on the clock, which leaves room for the time-out and the change of
    // scene.
    driver.advance(6000);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("timeLeftFrom"), 0.0);
    EXPECT_EQ(driver.storedRecord().get(keys::inGameAnalyticsTimeLeftC), 0);
    driver.enter(game::sceneNames::playScreenC);
    EXPECT_EQ(driver.play().state().levelNumber, 1);
    EXPECT_EQ(driver.play().state().score, 0);
    EXPECT_EQ(driver.play().state().secondsLeft, 300);
}

// The tap at 2450 ms falls between the clock reaching 0 and the game loop noticing it, so it still
// counts: 100 + 7 = 107, with one emoji left. A played-out board would normally bring level 4, but
// the time-out begins first and the game stays at level 3.
TEST(ArenaC, OnceTheTimeOutBeginsNoBoardIsDealtAndNoTapCounts) {
    PlayDriver driver;
    saveGameC(driver, {2, 3, 100, 2});
    driver.enter(game::sceneNames::playScreenC);
    driver.advance(2450);  // the clock reads 0; the game loop sees it at 2500 ms
    ASSERT_TRUE(driver.tapTarget());
    // This brings the time to 2510 ms, just past the loop's turn at 2500.
    driver.advance(60);
    const game::PlayState& state = driver.play().state();
    ASSERT_TRUE(state.isEnding);
    EXPECT_EQ(driver.play().board().size(), 1u);
    EXPECT_EQ(state.levelNumber, 3);
    EXPECT_EQ(state.currentPlayGemNumberEarned, 2);
    // The emoji can still be tapped, so the call returns true, but the score stays at 107.
    EXPECT_TRUE(driver.tapTarget());
    EXPECT_EQ(state.score, 107);
    driver.advance(2100);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("timeLeftFrom"), 0.0);
    EXPECT_EQ(driver.lastArrivalParams.number("emojiTableFrom"), 1.0);
}

// The expected list is compared as a whole, so a missing, extra or misplaced call fails the test.
TEST(ArenaC, ACountedGameSendsItsSevenAchievementCallsInOrder) {
    PlayDriver driver;
    game::GameRecord record = driver.storedRecord();
    record.set(keys::gpgsDataUserPref, "logged in");
    // The unlock is expected because this flag is already set; the game played here ends on level
    // 3 by a wrong tap.
    record.set(keys::inGameAnalyticsGameCompletedC, true);
    driver.writeRecord(record);
    saveGameC(driver, {100, 2, 50, 1});  // played out: the first board is a normal level-3 board
    driver.enter(game::sceneNames::playScreenC);
    driver.advance(700);
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(driver.tapTarget());
        driver.advance(150);
    }
    ASSERT_TRUE(driver.tapWrongEmoji());
    driver.advance(2000);
    using namespace game::achievement;
    auto increment = [](game::Achievement achievement, int steps) {
        return "increment " + std::string(achievement.id) + " " + std::to_string(steps);
    };
    // The steps are what this one game earned: 3 emoji, 2 gems and 1 game. The same amount goes to
    // several achievements, so 1 unlock and 2 + 3 + 1 increments make seven calls.
    const std::vector<std::string> expected{"unlock " + std::string(arenaCCompleted.id),
                                            increment(emojiSavedThird, 3),
                                            increment(emojiSavedFourth, 3),
                                            increment(lifeGemsThird, 2),
                                            increment(lifeGemsFourth, 2),
                                            increment(lifeGemsFifth, 2),
                                            increment(gamesPlayedSecond, 1)};
    // Only calls that begin with one of the two words are kept. Searching backwards from position
    // 0 can match at the start alone, so the word further on in a call does not count.
    std::vector<std::string> achievements;
    for (const std::string& call : driver.gameService.calls)
        if (call.rfind("unlock", 0) == 0 || call.rfind("increment", 0) == 0) achievements.push_back(call);
    EXPECT_EQ(achievements, expected);
    EXPECT_EQ(driver.gameService.opensRequested, 1);  // the cloud upload
}

// Each of the three boards holds 25 emoji and takes 24 taps, which makes 72. A fourth board would
// raise both the taps and the number of level_up events.
TEST(ShortGameC, ThreeBoardsAreReportedAndNoFourthFollowsTheCompletion) {
    PlayDriver driver;
    game::GameRecord record = driver.storedRecord();
    record.set(keys::consentDataGoogleAnalytics, true);
    driver.writeRecord(record);
    driver.enter(game::sceneNames::playScreenC1);
    driver.advance(700);
    EXPECT_EQ(driver.playCorrectly(), 72);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::congratScreen}));
    EXPECT_EQ(driver.analytics.events, (std::vector<std::string>{"level_up", "level_up", "level_up"}));
    EXPECT_EQ(driver.analytics.screens, (std::vector<std::string>{game::sceneNames::playScreenC1}));
    EXPECT_EQ(driver.play().state().levelNumber, 3);
    // Level 3 is the last, so the bar must have its full width of 0.3 content widths.
    EXPECT_NEAR(driver.engine.displayList.get(driver.play().view().progressLevelRect)->width,
                0.3 * driver.engine.metrics().contentWidth, 1e-6);
}

struct ShortGameEntry {
    const char* name;
    engine::SceneParams params;
    int score;
    int seconds;
    int gems;
};

class ShortGameCEntries : public ::testing::TestWithParam<ShortGameEntry> {};

// An arena C game at level 7 is stored first. The short game must neither continue it nor write
// over it.
TEST_P(ShortGameCEntries, EveryEntryOpensOnLevelOneOfThree) {
    const ShortGameEntry& entry = GetParam();
    PlayDriver driver;
    saveGameC(driver, {200, 7, 900, 8});
    const game::GameRecord before = driver.storedRecord();
    driver.enter(game::sceneNames::playScreenC1, entry.params);
    const game::PlayState& state = driver.play().state();
    EXPECT_EQ(state.levelNumber, 1);
    EXPECT_EQ(state.totalLevels, 3);
    EXPECT_EQ(state.score, entry.score);
    EXPECT_EQ(state.secondsLeft, entry.seconds);
    EXPECT_EQ(state.currentPlayGemNumberEarned, entry.gems);
    // Five is the smallest emoji count that a row hands over, so the bound holds for a revived
    // board as well as for a full one.
    EXPECT_GE(driver.play().board().size(), 5u);
    driver.advance(700);
    EXPECT_EQ(driver.engine.displayList.get(driver.play().view().progressLevelRect)->width, 0.0);
    driver.engine.scenes.removeScene(game::sceneNames::playScreenC1);
    const game::GameRecord after = driver.storedRecord();
    // Pointers let one loop cover the four keys, and the key's name tells which one differs.
    for (const game::RecordKey<int>* key : {&keys::inGameAnalyticsTimeLeftC, &keys::inGameAnalyticsLastLevelC,
                                            &keys::inGameAnalyticsLastScoreC, &keys::inGameAnalyticsLastTableSizeC})
        EXPECT_EQ(after.get(*key), before.get(*key)) << key->name;
}

// The menu hands over 300 seconds, yet the game starts with 100; only the revives set the clock.
// They also bring their score and start with no gems, and even those named for level 2 or 3 open
// on level 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortGameCEntries,
    ::testing::Values(ShortGameEntry{"menu", engine::SceneParams{}.set("playTimeTo", 300.0), 0, 100, 2},
                      ShortGameEntry{"replay", engine::SceneParams{}.set("playTimeTo", 100.0), 0, 100, 2},
                      ShortGameEntry{"overlayReplay", engine::SceneParams{}.set("overlayFrom", 1.0), 0, 100, 2},
                      ShortGameEntry{"reviveFromLevel2", reviveParams(200, 20, 5), 200, 20, 0},
                      ShortGameEntry{"reviveFromLevel3", reviveParams(380, 11, 9), 380, 11, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
