/*
 * Checks the small decisions of play as plain calls with no screen: judging a tap, completing a
 * game, averaging reactions, colouring the score, dealing a board and ending the loop. The
 * countdown dial is the one part with state: colorToRed must set its start colour and step count
 * before minuteTransition moves it step by step.
 */
#include "game/play/CountdownDial.h"
#include "game/play/PlayPalette.h"
#include "game/play/PlayRules.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;
using game::TapJudgement;

struct TapCase {
    TouchPhase phase;
    bool tappedOnce;
    bool isTarget;
    TapJudgement expected;
};

TEST(PlayRules, JudgesOnlyTheFirstBeganTouchOfAnEmoji) {
    // Phase and tappedOnce are decided first; whether the emoji is the target matters only for a
    // first began touch.
    const TapCase cases[] = {
        {TouchPhase::began, false, true, TapJudgement::correct},
        {TouchPhase::began, false, false, TapJudgement::wrong},
        {TouchPhase::began, true, true, TapJudgement::ignored},
        {TouchPhase::began, true, false, TapJudgement::ignored},
        {TouchPhase::moved, false, true, TapJudgement::ignored},
        {TouchPhase::ended, false, false, TapJudgement::ignored},
        {TouchPhase::cancelled, false, true, TapJudgement::ignored},
    };
    for (const TapCase& c : cases)
        EXPECT_EQ(game::judgeTap(c.phase, c.tappedOnce, c.isTarget), c.expected)
            << static_cast<int>(c.phase) << ' ' << c.tappedOnce << ' ' << c.isTarget;
}

TEST(PlayRules, CompletesOnTheLastLevelWithTwoOrFewerEmojiLeft) {
    // Level 6 of 6 with two or fewer left completes the game; the leading true blocks it even
    // then.
    EXPECT_TRUE(game::completesGame(false, 6, 6, 2));
    EXPECT_TRUE(game::completesGame(false, 6, 6, 1));
    EXPECT_FALSE(game::completesGame(false, 6, 6, 3));
    EXPECT_FALSE(game::completesGame(false, 5, 6, 2));
    EXPECT_FALSE(game::completesGame(true, 6, 6, 2));
}

TEST(PlayRules, AveragesReactionsBelow2501Ms) {
    // Each new time is averaged with the previous average, so recent taps weigh most. A previous
    // 0.0 is not treated as missing: (0 + 800) / 2 = 400. From 2501 on, the result is empty.
    EXPECT_DOUBLE_EQ(*game::averagedReactionTime(0.0, 800.0), 400.0);
    EXPECT_DOUBLE_EQ(*game::averagedReactionTime(1000.0, 2500.0), 1750.0);
    EXPECT_FALSE(game::averagedReactionTime(1000.0, 2501.0));
}

TEST(PlayRules, ScoreTurnsTheBestScoreColorOnlyAboveTheStoredBest) {
    // Equalling the best of 100 keeps the ordinary colour; 105 changes it, to a shade picked by
    // the last flag.
    EXPECT_EQ(game::scoreColor(100, 100, false), game::hudColor(false));
    EXPECT_EQ(game::scoreColor(105, 100, false), (engine::Color{0.15, 0.2, 0.22}));
    EXPECT_EQ(game::scoreColor(105, 100, true), (engine::Color{0.96, 0.96, 0.96}));
    EXPECT_EQ(game::scoreColor(5, 100, true), (engine::Color{1.0, 0.93, 0.7}));
}

TEST(PlayRules, BoardCheckDealsOnOneEmojiAndOnAnEmptyBoardNotDealtEmpty) {
    using game::BoardCheck;
    EXPECT_EQ(game::checkBoard(1, false, false), BoardCheck::deal);
    // An empty board is dealt again unless the second flag says it was dealt empty, which would
    // otherwise repeat the deal. The third flag holds back dealing altogether.
    EXPECT_EQ(game::checkBoard(0, false, false), BoardCheck::deal);
    EXPECT_EQ(game::checkBoard(0, true, false), BoardCheck::wait);
    EXPECT_EQ(game::checkBoard(2, false, false), BoardCheck::wait);
    EXPECT_EQ(game::checkBoard(1, false, true), BoardCheck::wait);
}

TEST(PlayRules, GameLoopCongratulatesACompletedGameEvenAtZeroSeconds) {
    using game::LoopStep;
    EXPECT_EQ(game::gameLoopStep(0, false, false), LoopStep::timeOut);
    EXPECT_EQ(game::gameLoopStep(0, true, false), LoopStep::congratulate);
    EXPECT_EQ(game::gameLoopStep(12, true, false), LoopStep::congratulate);
    EXPECT_EQ(game::gameLoopStep(12, false, false), LoopStep::nothing);
    EXPECT_EQ(game::gameLoopStep(0, false, true), LoopStep::nothing);
    // The last flag silences the time-out but not the congratulation.
    EXPECT_EQ(game::gameLoopStep(0, true, true), LoopStep::congratulate);
    EXPECT_EQ(game::gameLoopStep(12, true, true), LoopStep::congratulate);
}

TEST(CountdownDial, ThirtySecondsTurnRedAtStep64AndHoldGreenAtStep114) {
    game::CountdownDial dial;
    dial.colorToRed(0.3, 1.0, 0.1, 30000.0);
    // 30000 / 750 makes 40 ms a step, so red is full after 64 * 40 = 2560 ms and green reaches its
    // floor after 4560 ms.
    ASSERT_EQ(dial.numOfTransitionDivision, 750);
    int redReachedOne = 0;
    int greenSetToFloor = 0;
    for (int step = 1; step <= dial.numOfTransitionDivision; ++step) {
        dial.minuteTransition();
        // The exact comparison works only if the dial sets the end value itself, as repeated
        // adding would seldom hit 1.0. Only the first such step is kept, because the colour then
        // holds.
        if (!redReachedOne && dial.color.r == 1.0) redReachedOne = step;
        if (!greenSetToFloor && dial.color.g == 0.1) greenSetToFloor = step;
    }
    EXPECT_EQ(redReachedOne, 64);
    EXPECT_EQ(greenSetToFloor, 114);
    EXPECT_EQ(dial.color, (engine::Color{1.0, 0.1, 0.1}));
}

TEST(CountdownDial, AZeroSecondDialHasNoSteps) {
    game::CountdownDial dial;
    // A zero duration must not lead to a division by the step count: the step size is 0.0 and the
    // start colour stands.
    dial.colorToRed(0.3, 1.0, 0.1, 0.0);
    EXPECT_EQ(dial.numOfTransitionDivision, 0);
    EXPECT_EQ(dial.redValueSteps, 0.0);
    EXPECT_EQ(dial.color, (engine::Color{0.3, 1.0, 0.1}));
}

}  // namespace
