/*
 * Plays the tutorial on a simulated clock and checks score, stage, board, hints and where it
 * leads, then checks the short notice shown after very fast taps. Tests find an emoji through the
 * screen's own state and touch it where it is drawn, so hit areas and animation take part. Much
 * depends on exact times: the first board check is at 300 ms, a turn lasts about five seconds, and
 * each helper tap itself uses two frames.
 */
#include "game/SceneNames.h"
#include "game/play/CurrentTarget.h"
#include "game/screens/CongratsFastyScreen.h"
#include "game/screens/TutorialScreen.h"
#include "tests/screens/ScreenTestWorld.h"
#include "tests/support/TweenedProperties.h"
#include "tests/support/ReadFileText.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// One frame at 60 per second, about 16.7 ms. Times near a limit are worked out in this unit.
constexpr double frameMs = 1000.0 / 60.0;

// The tutorial with stand-ins for where it leads, its emoji drawn from the real sheets.
class Tutorial : public screentest::ScreenTestWorld {
protected:
    Tutorial() {
        context.sheets = game::loadSharedSheets(backend);
        registerScreen<game::TutorialScreen>(game::sceneNames::tutorialScreen);
        registerFakePlayScreen(game::sceneNames::gameOverScreen);
        registerFakePlayScreen(game::sceneNames::congratsFastyScreen);
        registerFakePlayScreen(game::sceneNames::menuScreen);
    }
    void open(int scoreTo) {
        go(game::sceneNames::tutorialScreen, params().set("scoreTo", static_cast<double>(scoreTo)));
    }
    // Gives a reference into the live screen, so each call shows the present state. It still works
    // after a scene change, but not once removeScene() has taken the tutorial away. The cast holds
    // because the constructor registers TutorialScreen under this name.
    const game::TutorialState& state() const {
        return static_cast<const game::TutorialScreen*>(engine.scenes.scene(game::sceneNames::tutorialScreen))
            ->tutorialState();
    }
    const std::string& current() const { return engine.scenes.currentSceneName(); }

    // A touch that begins and ends where the board emoji stands now.
    void tapEmoji(int emojiNumber) {
        const game::BoardEmoji* emoji = state().board.find(emojiNumber);
        ASSERT_NE(emoji, nullptr);
        // The position is taken at the moment of the touch, since emoji move while they drop in.
        // The two steps below make a tap cost about 33 ms, which the timing of other tests has to
        // allow for.
        const engine::Point at = engine.displayList.worldTransform(emoji->object).apply({0.0, 0.0});
        engine.touch(engine::TouchPhase::began, 1, at.x, at.y);
        engine.step(frameMs);
        engine.touch(engine::TouchPhase::ended, 1, at.x, at.y);
        engine.step(frameMs);
    }
    void tapTarget() { tapEmoji(state().targetEmojiNumber); }
    // Taps the first emoji on the board that is not the target, so it needs a turn with at least
    // two left; with the target alone it fails the test.
    void tapWrong() {
        for (const game::BoardEmoji& emoji : state().board.entries())
            if (emoji.emojiNumber != state().targetEmojiNumber) return tapEmoji(emoji.emojiNumber);
        FAIL() << "no other emoji on the board";
    }
    // Steps until the current turn's clock reads 0 with its board still on.
    void waitForTheClockToRunOut() {
        // The limit of 1000 frames, about 16.7 seconds, spans several turns and keeps a stopped
        // clock from hanging the test.
        for (int frame = 0; frame < 1000 && state().turnSecondsLeft != 0; ++frame) engine.step(frameMs);
        ASSERT_EQ(state().turnSecondsLeft, 0);
    }
    bool areHintsShown() const { return engine.displayList.isAlive(state().hintHand); }
};

// Steps are plain data so that a scenario fits in one table row. The ms value is read for a wait
// and ignored for the other two.
enum class Act { wait, tapTarget, waitForZero };
struct Step {
    Act act;
    double ms = 0.0;
};
struct Scenario {
    const char* name;
    int scoreTo;
    std::vector<Step> steps;
    int score;        // afterwards
    int stageNumber;  // of the turn then on
    std::size_t emojiOnBoard;
    bool areHintsShown;
};

class TutorialScenarios : public Tutorial, public ::testing::WithParamInterface<Scenario> {};

// Plays the steps in order, then compares the final state. The last check ties the target that
// other code gets through currentTarget() to the one the screen holds, since the two must not
// drift apart.
TEST_P(TutorialScenarios, EndsWithTheScoreStageAndHintsOfTheRules) {
    const Scenario& scenario = GetParam();
    open(scenario.scoreTo);
    for (const Step& step : scenario.steps) {
        switch (step.act) {
        case Act::wait: engine.advance(step.ms); break;
        case Act::tapTarget: tapTarget(); break;
        case Act::waitForZero: waitForTheClockToRunOut(); break;
        }
    }
    EXPECT_EQ(current(), game::sceneNames::tutorialScreen);
    EXPECT_EQ(state().score, scenario.score);
    EXPECT_EQ(state().stageNumber, scenario.stageNumber);
    EXPECT_EQ(state().board.size(), scenario.emojiOnBoard);
    EXPECT_EQ(areHintsShown(), scenario.areHintsShown);
    EXPECT_EQ(game::currentTarget(engine.scenes), state().targetEmojiNumber);
}

// A first turn's clock and its time-out check fall due together, so a turn
// that runs out with one emoji left is a later one (after a first time-out).
INSTANTIATE_TEST_SUITE_P(
    Turns, TutorialScenarios,
    ::testing::Values(
        Scenario{"TimeOutWithTwoLeftCostsAPoint", 0, {{Act::wait, 5100}}, -1, 1, 2, true},
        Scenario{"TimeOutWithThreeLeftCostsAPoint", 25, {{Act::wait, 5100}}, 24, 2, 3, false},
        Scenario{"TimeOutWithTwoOfThreeLeftCostsAPoint", 25, {{Act::wait, 250}, {Act::tapTarget}, {Act::wait, 4900}},
                 25, 2, 3, false},
        Scenario{"TimeOutWithOneLeftCostsNothing", 0,
                 {{Act::waitForZero}, {Act::tapTarget}, {Act::wait, 600}}, 0, 1, 2, true},
        Scenario{"BelowTwentyIsStageOne", 19, {}, 19, 1, 2, false},
        Scenario{"TwentyIsStageTwo", 20, {}, 20, 2, 3, false},
        Scenario{"ReachingTwentyWaitsForTheNextTurn", 19, {{Act::wait, 250}, {Act::tapTarget}}, 20, 1, 1, false},
        Scenario{"TheNextTurnAfterTwentyIsStageTwo", 19, {{Act::wait, 250}, {Act::tapTarget}, {Act::wait, 150}}, 20, 2,
                 3, false},
        Scenario{"APenaltyFromTwentyToNineteenBringsBackStageOne", 20, {{Act::wait, 5100}}, 19, 1, 2, false},
        Scenario{"HintsAtSixteen", 16, {{Act::wait, 300}}, 16, 1, 2, true},
        Scenario{"NoHintsAtSeventeen", 17, {{Act::wait, 300}}, 17, 1, 2, false},
        Scenario{"ATapToSeventeenTakesTheHintsAway", 16, {{Act::wait, 300}, {Act::tapTarget}}, 17, 1, 1, false},
        Scenario{"BelowZeroTheHintsStay", -1, {{Act::wait, 5400}}, -2, 1, 2, true}),
    [](const ::testing::TestParamInfo<Scenario>& row) { return std::string(row.param.name); });

// Two taps of two frames from 205 end near 272, before the check at 300 could deal new emoji. The
// 6000 ms afterwards would reveal a turn timer that outlived the tutorial, as the trace must still
// hold just the two scenes.
TEST_F(Tutorial, TwoFastTapsEmptyTheBoardBeforeItsCheckAndLeadToTheFastNotice) {
    std::vector<std::string> changes;
    // Set before open() so that the tutorial's own entry is the first line traced.
    engine.scenes.setTrace([&changes](const std::string& line) { changes.push_back(line); });
    open(0);
    engine.advance(205);  // the emoji have dropped in; the next board check is at 300
    tapTarget();
    ASSERT_EQ(state().board.size(), 1u);
    tapTarget();
    EXPECT_EQ(current(), game::sceneNames::congratsFastyScreen);
    EXPECT_EQ(state().emojiSavedNumber, 2);
    engine.advance(6000);
    EXPECT_EQ(changes, (std::vector<std::string>{"scene tutorialScreen", "scene congratsFastyScreen"}));
}

// The two rows differ in whether the five-second time-out falls in the second after the tap: from
// 250 it does not, so the score stays 0; from 4500 it does, so -1 is handed over.
struct WrongTap {
    const char* name;
    double tapAtMs;
    int fromScore;  // a time-out during the second before the hand-over still costs its point
};

class TutorialWrongTaps : public Tutorial, public ::testing::WithParamInterface<WrongTap> {};

TEST_P(TutorialWrongTaps, LeadToGameOverAfterOneSecondInTheTutorialForm) {
    const WrongTap& wrong = GetParam();
    open(0);
    engine.advance(wrong.tapAtMs);
    tapWrong();
    EXPECT_EQ(backend.vibrations, 1);
    const int scoreAtTheTap = state().score;
    // This tap aims at the right emoji, so without the blocker it would raise the score.
    tapTarget();  // swallowed by the blocker
    EXPECT_EQ(state().score, scoreAtTheTap);

    // The second counts from the wrong tap's touch-down, and the two taps have already used four
    // frames, about 66.7 ms. That leaves 933.3; one less stops just short of the hand-over and the
    // next 2 ms cross it.
    engine.advance(1000.0 - 4.0 * frameMs - 1.0);
    EXPECT_EQ(current(), game::sceneNames::tutorialScreen);
    engine.advance(2.0);
    ASSERT_EQ(current(), game::sceneNames::gameOverScreen);
    const engine::SceneParams& handed = playLog.lastShowParams;
    EXPECT_EQ(handed.text("fromGameScreen"), game::sceneNames::tutorialScreen);
    EXPECT_EQ(handed.number("fromScore"), wrong.fromScore);
    EXPECT_EQ(handed.number("gemNumberFrom"), 0.0);
    EXPECT_EQ(handed.number("emojiSavedFrom"), 0.0);
    // The tutorial's form of the hand-over carries no time, table or level, unlike the gem and
    // saved counts above, which are present as 0.
    EXPECT_FALSE(handed.number("timeLeftFrom"));
    EXPECT_FALSE(handed.number("emojiTableFrom"));
    EXPECT_FALSE(handed.number("levelNumberFrom"));
}

INSTANTIATE_TEST_SUITE_P(Hands, TutorialWrongTaps,
                         ::testing::Values(WrongTap{"InTheTurn", 250.0, 0}, WrongTap{"JustBeforeATimeOut", 4500.0, -1}),
                         [](const ::testing::TestParamInfo<WrongTap>& row) { return std::string(row.param.name); });

// Goes through a correct tap, a time-out, a wrong tap, the hand-over and the removal of the scene,
// and compares the file's raw text at the end. Comparing parsed values would miss a rewrite that
// changed only the layout.
TEST_F(Tutorial, LeavesTheRecordByteForByteAsItWas) {
    game::GameRecord stored;
    stored.set(game::keys::inGameAnalyticsTotalGamePlayed, 3);
    saveRecord(stored);
    const std::string before = testing_support::readFileText(folder.path() / "gameData.json");
    // Two failed reads would both be empty and compare equal, so the file must be shown to have
    // content first.
    ASSERT_FALSE(before.empty());

    open(0);
    engine.advance(250);
    tapTarget();
    engine.advance(5500);  // a board check and a time-out
    tapTarget();
    tapWrong();
    engine.advance(1100);
    ASSERT_EQ(current(), game::sceneNames::gameOverScreen);
    engine.scenes.removeScene(game::sceneNames::tutorialScreen);
    EXPECT_EQ(testing_support::readFileText(folder.path() / "gameData.json"), before);
}

// The board check deals the next turn at 300 ms; the hints must not wait for
// that turn's own delay to leave the spot the tapped emoji left.
TEST_F(Tutorial, HintsAreRedrawnTwoHundredMsAfterACorrectTap) {
    open(0);
    engine.advance(255);
    ASSERT_TRUE(areHintsShown());
    const engine::NodeHandle handBefore = state().hintHand;
    tapTarget();
    // The tap has already used two frames, so this ends one frame past 200 ms from its start. By
    // then, about 471 ms in, the second turn is on the board.
    engine.advance(200.0 - frameMs);
    ASSERT_EQ(state().stageNumber, 1);
    ASSERT_TRUE(state().board.contains(state().targetEmojiNumber));
    // The old hand must be gone as well as a hand being shown; otherwise hints left standing at
    // the tapped emoji's place would pass.
    EXPECT_FALSE(engine.displayList.isAlive(handBefore));
    EXPECT_TRUE(areHintsShown());
}

// Starts animations both in the tutorial and on a rectangle in the top layer, then leaves. The
// tutorial's values must stay as they were at the hide for 3000 ms, while the rectangle's 4000 ms
// drift goes on, so stopping every tween in the engine would be wrong.
TEST_F(Tutorial, HidingStopsEveryAnimationOfTheScreenAndNoneOfAnotherOwner) {
    open(0);
    engine.advance(300);  // the hints are up
    tapTarget();          // a shrink and a new target's growth under way
    const engine::NodeHandle elsewhere = engine.displayList.createRect(engine.topLayer(), 0.0, 0.0, 10.0, 10.0);
    engine::Tween drift;
    drift.values = {{engine::TweenProperty::x, 500.0}};
    drift.time = 4000.0;
    engine.tweens.to(elsewhere, std::move(drift));

    go(game::sceneNames::menuScreen, params());
    // The tutorial is hidden but not removed, so its view can still be looked up and its nodes
    // read.
    const engine::NodeHandle view = engine.scenes.scene(game::sceneNames::tutorialScreen)->view();
    const std::vector<double> atHide = testing_support::tweenedPropertiesUnder(engine.displayList, view);
    engine.advance(3000);
    EXPECT_EQ(testing_support::tweenedPropertiesUnder(engine.displayList, view), atHide);
    EXPECT_GT(engine.displayList.get(elsewhere)->x, 0.0);
}

// Under the sanitizers a hint delay that outlived its scene would read freed memory.
TEST_F(Tutorial, AHintDelayDueAfterTheSceneIsRemovedDoesNothing) {
    open(0);
    engine.advance(100);
    engine.scenes.removeScene(game::sceneNames::tutorialScreen);
    engine.step(frameMs);
    const std::size_t left = engine.displayList.liveCount();
    engine.advance(1000);
    EXPECT_EQ(engine.displayList.liveCount(), left);
}

class FastNotice : public screentest::ScreenTestWorld {
protected:
    FastNotice() {
        registerScreen<game::CongratsFastyScreen>(game::sceneNames::congratsFastyScreen);
        registerFakePlayScreen(game::sceneNames::menuScreen);
        engine.scenes.setTrace([this](const std::string& line) { changes.push_back(line); });
        // Starts from near white, so that black in the test can only come from the notice itself.
        backend.setBackgroundColor({0.99, 0.99, 0.99, 1.0});
    }
    std::vector<std::string> changes;
};

TEST_F(FastNotice, StandsOnBlackForFiveSecondsThenTheMenu) {
    go(game::sceneNames::congratsFastyScreen, params());
    EXPECT_EQ(backend.backgroundColor, (engine::Color{0.0, 0.0, 0.0, 1.0}));
    // Stops one frame before five seconds and then goes one frame beyond, so the change is pinned
    // to within a frame on either side.
    engine.advance(5000.0 - frameMs);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::congratsFastyScreen);
    engine.advance(2.0 * frameMs);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
}

// Leaves for the menu at 1000 and runs past the five-second mark. The menu would be the current
// scene either way, so the test compares the trace, where a second change would show as an extra
// line.
TEST_F(FastNotice, LeftEarlyItBringsNoSecondChangeToTheMenu) {
    go(game::sceneNames::congratsFastyScreen, params());
    engine.advance(1000);
    engine.scenes.gotoScene(game::sceneNames::menuScreen, engine::SceneEffect::fromTop, 400,
                            params());  // the back key's way
    engine.advance(6000);
    EXPECT_EQ(changes, (std::vector<std::string>{"scene congratsFastyScreen", "scene menuScreen"}));
}

}  // namespace
