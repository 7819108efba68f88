/*
 * Plays whole games on the play screen in simulated time and checks what the player, the stored
 * record and the next screen get. Each test enters a scene through PlayDriver, moves the clock
 * with advance(), taps the target or a wrong emoji, and reads the play state, display nodes,
 * record or arrivals. Taps take no time of their own, so the millisecond amounts decide which
 * timers have run: the board check within about 100 ms, the game loop at 500 ms steps and the
 * countdown at whole seconds. Changing one amount can move a tap to the other side of such a tick.
 */
#include "tests/support/PlayDriver.h"
#include "tests/support/TweenedProperties.h"

#include "game/SceneNames.h"
#include "game/play/BoardPresenter.h"
#include "game/record/GameRecordKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

// GoogleTest builds a new fixture for each test, so every test starts with a driver of its own.
struct PlayScreenTest : ::testing::Test {
    PlayDriver driver;

    const game::PlayState& state() const { return driver.play().state(); }
    // Gives null for a handle whose node is gone, which the tests use to check removal. Where a
    // node must exist they dereference the result directly.
    const engine::Node* node(engine::NodeHandle handle) const { return driver.engine.displayList.get(handle); }
};

TEST_F(PlayScreenTest, ALifecycleFromEntryToRemoval) {
    game::GameRecord record = driver.storedRecord();
    // Stored before enter(), so that the analytics expected below include the event of the very
    // first board.
    record.set(keys::consentDataGoogleAnalytics, true);
    driver.writeRecord(record);

    driver.enter(game::sceneNames::playScreenA);
    EXPECT_TRUE(driver.backend.keptAwake);
    // A fresh record continues its defaults: 30 seconds, three numbers, of which layout 1 shows two.
    EXPECT_EQ(state().secondsLeft, 30);
    EXPECT_EQ(driver.play().board().size(), 2u);
    ASSERT_TRUE(driver.target());
    EXPECT_EQ(driver.analytics.events, (std::vector<std::string>{"level_up"}));
    // Less than the first full second: the screen view has been logged by now, but the countdown
    // must still show 30.
    driver.advance(700);
    EXPECT_EQ(driver.analytics.screens, (std::vector<std::string>{game::sceneNames::playScreenA}));
    EXPECT_EQ(state().secondsLeft, 30);

    // This hides the play screen without removing it, so its state can still be read. Removal is a
    // separate step below, and the record is checked after that.
    driver.engine.scenes.gotoScene(game::sceneNames::menuScreen, engine::SceneEffect::none, 0, driver.baseParams());
    const int secondsAtHide = driver.play().state().secondsLeft;
    driver.advance(5000);
    EXPECT_EQ(driver.play().state().secondsLeft, secondsAtHide);  // hiding stopped the countdown
    EXPECT_FALSE(node(driver.play().view().secondsText));

    driver.engine.scenes.removeScene(game::sceneNames::playScreenA);
    EXPECT_FALSE(driver.backend.keptAwake);
    const game::GameRecord stored = driver.storedRecord();
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftA), secondsAtHide);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastTableSizeA), 2);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 0);  // no taps: not counted
}

TEST_F(PlayScreenTest, HidingStopsEveryAnimationOfTheScreenAndNoneOfAnotherOwner) {
    driver.enter(game::sceneNames::playScreenA);  // a first game: the hint's hand is up at 700 ms
    driver.advance(1000);
    ASSERT_TRUE(driver.tapTarget());  // a shrink, a burst, a new target and the hand's shrink under way
    // The rectangle hangs in the top layer, outside the play screen's view, so it stands for an
    // animation of another owner.
    const engine::NodeHandle elsewhere =
        driver.engine.displayList.createRect(driver.engine.topLayer(), 0.0, 0.0, 10.0, 10.0);
    engine::Tween drift;
    drift.values = {{engine::TweenProperty::x, 500.0}};
    // Longer than the 3000 ms waited below, so this tween is still under way when it is checked.
    drift.time = 4000.0;
    driver.engine.tweens.to(elsewhere, std::move(drift));

    driver.engine.scenes.gotoScene(game::sceneNames::menuScreen, engine::SceneEffect::none, 0, driver.baseParams());
    const engine::NodeHandle view = driver.screen()->view();
    // Taken right after the hide with no time in between. Any tween left running under the view
    // would change one of these values during the wait.
    const std::vector<double> atHide = testing_support::tweenedPropertiesUnder(driver.engine.displayList, view);
    driver.advance(3000);
    EXPECT_EQ(testing_support::tweenedPropertiesUnder(driver.engine.displayList, view), atHide);
    // Proves that tweens did run during the wait, so the equality above does not come from a clock
    // that stood still.
    EXPECT_GT(node(elsewhere)->x, 0.0);
}

TEST_F(PlayScreenTest, AWrongTapEndsOnTheGameOverScreenOnce) {
    driver.enter(game::sceneNames::playScreenA);
    driver.advance(1000);
    // Remembered before the wrong tap, so that the same emoji can be tried again once the game is
    // ending.
    const int target = *driver.target();
    ASSERT_TRUE(driver.tapWrongEmoji());
    EXPECT_TRUE(state().isEnding);
    EXPECT_EQ(driver.backend.vibrations, 1);
    EXPECT_EQ(node(driver.play().view().farBackgroundCircle)->fill.toColor, (engine::Color{1.0, 0.2, 0.2}));
    EXPECT_TRUE(node(driver.play().view().glowRectCorrect));
    // Fails only when the tap is delivered and also changes the counter. A tap that finds nothing
    // to touch passes, and so does one that is delivered but not counted.
    EXPECT_FALSE(driver.tapEmoji(target) && state().tapCounter != 1);  // the blocker swallows it
    EXPECT_EQ(state().tapCounter, 1);

    // The screen leaves about 1600 ms after the wrong tap, so 1590 ms is just short of it. The
    // seconds count on until then: 1000 + 1600 ms passes two whole seconds, and 30 - 2 gives the
    // 28 expected below, although 5590 ms have passed by the time it is read.
    driver.advance(1590);
    EXPECT_TRUE(driver.arrivals.empty());
    driver.advance(3000);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    const engine::SceneParams& params = driver.lastArrivalParams;
    EXPECT_EQ(params.text("fromGameScreen"), game::sceneNames::playScreenA);
    EXPECT_EQ(params.number("fromScore"), 0.0);
    EXPECT_EQ(params.number("emojiTableFrom"), 2.0);  // the tapped one and the target
    EXPECT_EQ(params.number("timeLeftFrom"), 28.0);   // 2.6 s after the start
    EXPECT_EQ(params.number("levelNumberFrom"), 1.0);
    EXPECT_EQ(params.number("gemNumberFrom"), 20.0);
    EXPECT_NE(params.sheet("emojiImageSheet5From"), nullptr);
    EXPECT_EQ(driver.storedRecord().get(keys::inGameAnalyticsTimeLeftA), 28);
}

TEST_F(PlayScreenTest, ATimeOutGrowsTheDialThenEndsWithNoSecondsLeft) {
    driver.enter(game::sceneNames::playScreenA1);
    driver.advance(30'000);
    EXPECT_EQ(state().secondsLeft, 0);
    // Reaching zero does not end the game by itself; the next game-loop tick does. Waiting 600 ms
    // covers one full loop period of 500 ms.
    driver.advance(600);
    EXPECT_TRUE(state().isEnding);
    driver.advance(1000);
    // Checked 1600 ms after zero, while the dial is already large but the next screen has not
    // arrived.
    EXPECT_GT(node(driver.play().view().timerCircle)->xScale, 10.0);
    EXPECT_TRUE(driver.arrivals.empty());
    driver.advance(2000);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("timeLeftFrom"), 0.0);
    EXPECT_EQ(driver.lastArrivalParams.text("fromGameScreen"), game::sceneNames::playScreenA1);
}

TEST_F(PlayScreenTest, APauseFreezesSecondsDialAndSpinsWhileStarsBlink) {
    driver.enter(game::sceneNames::playScreenA2);  // layout 7 spins its emoji
    // One second has passed and 300 ms of the next, so the pause falls inside a running second and
    // has a remainder to keep.
    driver.advance(1300);
    const game::PlayView& view = driver.play().view();
    const engine::NodeHandle emoji = driver.play().board().entries().front().object;
    driver.screen()->pauseGame();
    const int seconds = state().secondsLeft;
    const double radius = node(view.timerCircle)->radius;
    const double rotation = node(emoji)->rotation;
    const double starAlpha = node(view.backgroundStars.front())->alpha;
    driver.advance(5000);
    EXPECT_EQ(state().secondsLeft, seconds);
    EXPECT_EQ(node(view.timerCircle)->radius, radius);
    EXPECT_EQ(node(emoji)->rotation, rotation);
    // The stars are the counterexample: they must go on changing while the seconds, the dial and
    // the spin stand still.
    EXPECT_NE(node(view.backgroundStars.front())->alpha, starAlpha);
    EXPECT_FALSE(driver.backend.keptAwake);

    // 700 ms of the running second were left when the pause began.
    driver.screen()->resumeGame();
    EXPECT_TRUE(driver.backend.keptAwake);
    // Of the 700 ms left, 690 are not enough and 710 are. A resume that started a fresh second
    // would still show the old number after both steps.
    driver.advance(690);
    EXPECT_EQ(state().secondsLeft, seconds);
    driver.advance(20);
    EXPECT_EQ(state().secondsLeft, seconds - 1);
    EXPECT_NE(node(emoji)->rotation, rotation);
}

// Another board screen's tweens carry that screen's tags: neither this
// screen's pause nor its leaving stops them.
TEST_F(PlayScreenTest, APauseAndALeaveStopOnlyTheScreensOwnTweens) {
    driver.enter(game::sceneNames::playScreenA2);
    const engine::NodeHandle other = driver.engine.displayList.createRect({}, 0.0, 0.0, 10.0, 10.0);
    engine::Tween slide;
    slide.values = {{engine::TweenProperty::x, 100.0}};
    slide.time = 1000.0;
    // The tag is built from another scene's name, so it differs from the play screen's own tag
    // although both are of the paused kind.
    slide.tag = game::BoardTags(game::sceneNames::tutorialScreen).paused;
    driver.engine.tweens.to(other, std::move(slide));

    driver.screen()->pauseGame();
    driver.advance(500);
    // Halfway through 1000 ms, the slide from 0 to 100 stands near 50. A slide stopped by the
    // pause would still be at 0.
    EXPECT_NEAR(node(other)->x, 50.0, 1.0);
    driver.engine.scenes.gotoScene(game::sceneNames::menuScreen, engine::SceneEffect::none, 0, driver.baseParams());
    // 500 + 600 ms is past the slide's 1000 ms, so it must rest exactly on its end value.
    driver.advance(600);
    EXPECT_EQ(node(other)->x, 100.0);
}

TEST_F(PlayScreenTest, TwoFastTapsOnATwoEmojiBoardGetANewBoard) {
    driver.enter(game::sceneNames::playScreenA1);
    driver.advance(250);
    ASSERT_EQ(driver.play().board().size(), 2u);
    // No time passes between the two taps, so the board check cannot replace the board after the
    // first one, and the second tap empties it.
    ASSERT_TRUE(driver.tapTarget());
    ASSERT_TRUE(driver.tapTarget());  // the last emoji, before the board check sees it
    EXPECT_TRUE(driver.play().board().isEmpty());
    driver.advance(100);
    EXPECT_EQ(driver.play().board().size(), 3u);  // score 10 deals level 2
    EXPECT_EQ(state().levelNumber, 2);
    EXPECT_TRUE(driver.target());
}

TEST_F(PlayScreenTest, GemsPaidDuringAPulseLeaveTheIconAtItsOwnScale) {
    engine::SceneParams revive;  // level 3 of A1: four emoji, one gem
    revive.set("scoreTo", 20.0).set("playTimeTo", 30.0).set("emojiTableFrom", 4.0);
    driver.enter(game::sceneNames::playScreenA1, revive);
    driver.advance(250);  // mid-pulse
    // Three taps leave one of the four emoji, which makes the board check deal the next board. The
    // score goes from 20 to 35.
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(driver.tapTarget());
    driver.advance(100);
    ASSERT_EQ(state().levelNumber, 4);  // the next board paid another gem
    // Long enough for both pulses to end. A pulse that took the icon's size in mid-pulse as its
    // resting size would not come back to 0.48.
    driver.advance(2000);
    EXPECT_DOUBLE_EQ(node(driver.play().view().gem)->xScale, 0.48);
}

TEST_F(PlayScreenTest, AWrongTapJustBeforeTheTimeOutLeavesTheScreenOnce) {
    driver.enter(game::sceneNames::playScreenA1);
    // The countdown would run out 200 ms after the tap, while the wrong tap's ending is still
    // under way. The long wait gives a second ending time to show up as a second arrival.
    driver.advance(29'800);
    ASSERT_TRUE(driver.tapWrongEmoji());
    driver.advance(6000);
    EXPECT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("emojiTableFrom"), 2.0);
}

TEST_F(PlayScreenTest, AWrongTapAfterTheCompletingTapStillEndsOnTheCongratulations) {
    engine::SceneParams revive;  // the last level of arena A, two emoji left
    revive.set("scoreTo", 960.0).set("playTimeTo", 30.0).set("emojiTableFrom", 2.0);
    driver.enter(game::sceneNames::playScreenA, revive);
    // Taken straight after entry, as the zero point from which the game-loop ticks are counted.
    const double shownAt = driver.engine.clock.now();
    driver.advance(300);
    while (driver.play().board().size() > 2) {
        ASSERT_TRUE(driver.tapTarget());
        driver.advance(50);
    }
    ASSERT_EQ(state().levelNumber, 19);
    // Just after a game-loop tick, so the next one is nearly 500 ms away.
    const double sinceShown = driver.engine.clock.now() - shownAt;
    // Moves to 20 ms past a multiple of 500. If 300 ms have passed, this advances 500 - 300 + 20 =
    // 220 ms, to 520, and the next tick is at 1000.
    driver.advance(500.0 - std::fmod(sinceShown, 500.0) + 20.0);
    ASSERT_TRUE(driver.tapTarget());
    ASSERT_TRUE(state().gameCompleted);
    driver.advance(120);  // the board check deals one more board
    ASSERT_GT(driver.play().board().size(), 1u);
    // Comes 140 ms after the last tick, so the loop has not yet acted on the completed game when
    // the wrong tap arrives. The completion must win.
    ASSERT_TRUE(driver.tapWrongEmoji());
    driver.advance(3000);
    EXPECT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::congratScreen}));

    // The completed game is not continued: the next visit starts afresh.
    driver.engine.scenes.removeScene(game::sceneNames::playScreenA);
    const game::GameRecord stored = driver.storedRecord();
    // These are the values of a fresh game: 30 seconds, score 0 and level 1.
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftA), 30);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastScoreA), 0);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastLevelA), 1);
}

TEST_F(PlayScreenTest, ClearedEmojiTakeNoTouchWhileTheyFlyOut) {
    driver.enter(game::sceneNames::playScreenA1);
    driver.advance(250);
    ASSERT_TRUE(driver.tapTarget());
    const engine::NodeHandle last = driver.play().board().entries().front().object;
    driver.advance(100);  // the board check clears it with its board
    // The emoji is still on the display while it flies out, but it has no touch handler and no
    // longer belongs to the board, so a late tap cannot count.
    ASSERT_TRUE(node(last));
    EXPECT_FALSE(node(last)->onTouch);
    for (const game::BoardEmoji& emoji : driver.play().board().entries()) EXPECT_NE(emoji.object, last);
}

TEST(PlayScreenReports, ACountedFullArenaGameReportsAndUploadsWhileSignedIn) {
    for (const char* scene : {game::sceneNames::playScreenA, game::sceneNames::playScreenA1,
                              game::sceneNames::playScreenB1, game::sceneNames::playScreenB2}) {
        // A new driver for each scene, so the counts of calls and games start from zero each time.
        PlayDriver driver;
        game::GameRecord record = driver.storedRecord();
        record.set(keys::gpgsDataUserPref, "logged in");
        driver.writeRecord(record);
        driver.enter(scene);
        driver.advance(700);
        ASSERT_TRUE(driver.tapTarget());
        // The tap leaves a single emoji on a two-emoji board. The wait lets the board check deal
        // the next one, so that there is a wrong emoji to tap.
        driver.advance(150);
        ASSERT_TRUE(driver.tapWrongEmoji());
        driver.advance(2000);
        ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
        EXPECT_EQ(driver.storedRecord().get(keys::inGameAnalyticsTotalGamePlayed), 1);
        // All four games are counted in the record, but only the full arena among them reports to
        // the game service.
        const bool reports = std::string(scene) == game::sceneNames::playScreenA;
        // Two games-played steps and four emoji-saved steps; no board paid gems.
        EXPECT_EQ(driver.gameService.calls.size(), reports ? 6u : 0u) << scene;
        EXPECT_EQ(driver.gameService.opensRequested, reports ? 1 : 0) << scene;
    }
}

TEST_F(PlayScreenTest, ARevivedGameWithNoSecondsEndsAtTheFirstLoopTick) {
    engine::SceneParams revive;
    revive.set("scoreTo", 50.0).set("playTimeTo", 0.0).set("emojiTableFrom", 3.0);
    driver.enter(game::sceneNames::playScreenA2, revive);
    // With no seconds to count, neither timer is started. The game loop alone finds the zero, at
    // its first tick after 500 ms.
    EXPECT_TRUE(state().circularShrinkingGreenToRedTransitionTimer.isNull());
    EXPECT_TRUE(state().countDownTimer.isNull());
    driver.advance(510);
    EXPECT_TRUE(state().isEnding);
    driver.advance(2100);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("timeLeftFrom"), 0.0);
}

TEST_F(PlayScreenTest, ACorrectTapScoresCountsAndNamesANewTarget) {
    driver.enter(game::sceneNames::playScreenA2);
    // The clock stands still from here to the tap, so the reaction time is exactly 1000 ms.
    driver.advance(1000);
    const int first = *driver.target();
    ASSERT_TRUE(driver.tapTarget());
    EXPECT_EQ(state().score, 5);
    EXPECT_EQ(state().emojiSavedNumber, 1);
    EXPECT_FALSE(driver.play().board().contains(first));
    EXPECT_EQ(driver.play().board().size(), 7u);
    EXPECT_NE(*driver.target(), first);
    EXPECT_EQ(state().correctTapsByEmoji.at(first), 1);
    // The new average is the mean of the stored value and this reaction: (0 + 1000) / 2 = 500.
    EXPECT_NEAR(state().averageReactionTimeTotal, 500.0, 1e-6);  // stored 0, reaction 1000 ms
}

}  // namespace
