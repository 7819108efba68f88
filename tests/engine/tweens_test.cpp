/*
 * Runs tweens on a rectangle in a display list, stepping a hand-set clock frame by frame and
 * reading the node's properties between steps. A tween takes its time from the clock, so update
 * must follow each clock change for the node to move. The tests cover where a tween ends, how
 * delay, tags and repeats shape its course, and when its completion callback may run.
 */
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using engine::Easing;
using engine::Tween;
using engine::TweenProperty;

// Member order matters: the tweens are built on the clock and display list, and the node needs the
// list's root.
struct TweensTest : ::testing::Test {
    engine::Clock clock;
    engine::DisplayList displayList;
    engine::Tweens tweens{clock, displayList};
    engine::NodeHandle node = displayList.createRect(displayList.root(), 0, 0, 10, 10);

    // Moves time on in sixtieths of a second with an update after each. The last step is cut short
    // so that the total is ms, not the next whole frame.
    void advance(double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 60.0) {
            clock.set(clock.now() + std::min(1000.0 / 60.0, ms - t));
            tweens.update();
        }
    }
    // Looks the node up by its handle on each call, so it must not be used once the node has been
    // removed.
    engine::Node& object() { return *displayList.get(node); }
    Tween moveX(double target, double time, Easing easing = Easing::linear) {
        Tween tween;
        tween.values = {{TweenProperty::x, target}};
        tween.time = time;
        tween.easing = easing;
        return tween;
    }
};

class EveryEasing : public TweensTest, public ::testing::WithParamInterface<Easing> {};

TEST_P(EveryEasing, EndsExactlyOnItsTarget) {
    tweens.to(node, moveX(137.5, 300, GetParam()));
    advance(400);
    // The loop curve goes out and returns, so it ends at the starting x of 0. The others must hit
    // 137.5 exactly although no frame need fall on the 300 ms end.
    const double expected = GetParam() == Easing::continuousLoop ? 0.0 : 137.5;
    EXPECT_DOUBLE_EQ(object().x, expected);
}

INSTANTIATE_TEST_SUITE_P(Easings, EveryEasing,
                         ::testing::Values(Easing::linear, Easing::outCubic, Easing::outExpo, Easing::inOutBack,
                                           Easing::outBack, Easing::inCubic, Easing::continuousLoop));

TEST(Easing, CurvesStartAtZeroAndTheLoopPeaksHalfway) {
    for (Easing easing : {Easing::linear, Easing::outCubic, Easing::outExpo, Easing::inOutBack, Easing::outBack,
                          Easing::inCubic, Easing::continuousLoop})
        EXPECT_NEAR(engine::ease(easing, 0.0), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(engine::ease(Easing::continuousLoop, 0.5), 1.0);
    EXPECT_GT(engine::ease(Easing::outBack, 0.8), 1.0);  // overshoots before settling
}

TEST_F(TweensTest, ThereAndBackIsAtTheTargetHalfwayAndBackAtTheEnd) {
    object().radius = 95;
    Tween tween;
    tween.values = {{TweenProperty::radius, 25}};
    tween.time = 1000;
    tween.easing = Easing::continuousLoop;
    tweens.to(node, tween);
    // Half of the 1000 ms, where the loop curve is at 1: the radius has gone all the way from 95
    // to 25.
    advance(500);
    EXPECT_NEAR(object().radius, 25, 1e-9);
    advance(600);
    EXPECT_DOUBLE_EQ(object().radius, 95);
}

TEST_F(TweensTest, FromSetsTheGivenValuesAndReturnsToTheCurrentOnes) {
    object().x = 40;
    tweens.from(node, moveX(-100, 200));
    // The start value is in place before any update, so the object is not drawn for a frame at its
    // old position.
    EXPECT_EQ(object().x, -100);
    advance(300);
    EXPECT_EQ(object().x, 40);
}

TEST_F(TweensTest, DelayAndDeltaAndCompletion) {
    object().rotation = 10;
    Tween spin;
    spin.values = {{TweenProperty::rotation, 90}};
    // The 90 is added to the rotation the node has, so the end is 10 + 90 = 100.
    spin.isDelta = true;
    spin.time = 100;
    spin.delay = 200;
    int completions = 0;
    spin.onComplete = [&] { ++completions; };
    tweens.to(node, spin);
    // 150 lies inside the 200 ms delay, so nothing has moved. The next 200 reach 350, past the end
    // at 200 + 100 = 300.
    advance(150);
    EXPECT_EQ(object().rotation, 10);
    advance(200);
    EXPECT_EQ(object().rotation, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, PausingATagLeavesUntaggedTweensRunning) {
    engine::NodeHandle other = displayList.createRect(displayList.root(), 0, 0, 1, 1);
    Tween tagged = moveX(100, 1000);
    tagged.tag = "emojiTag";
    tweens.to(node, tagged);
    tweens.to(other, moveX(100, 1000));
    advance(500);
    tweens.pauseTag("emojiTag");
    // These five seconds do not count for the tagged tween. It stopped at 500 of 1000 ms, so 250
    // more after the resume make 750, or x near 75, while the untagged one has finished.
    advance(5000);
    EXPECT_NEAR(object().x, 50, 1.0);
    EXPECT_EQ(displayList.get(other)->x, 100);
    tweens.resumeTag("emojiTag");
    advance(250);
    EXPECT_NEAR(object().x, 75, 1.0);
}

TEST_F(TweensTest, EndlessIterationsRepeatUntilCancelledByTag) {
    Tween loop = moveX(10, 100);
    loop.iterations = Tween::endless;
    loop.tag = "spin";
    bool completed = false;
    loop.onComplete = [&] { completed = true; };
    engine::TweenHandle handle = tweens.to(node, loop);
    // Stops halfway through the eleventh pass. Neither the ten finished passes nor the cancel
    // below counts as completion.
    advance(1050);
    EXPECT_TRUE(tweens.isRunning(handle));
    tweens.cancelTag("spin");
    advance(100);
    EXPECT_FALSE(tweens.isRunning(handle));
    EXPECT_FALSE(completed);
}

TEST_F(TweensTest, ARemovedObjectsTweensNeverCallBack) {
    bool called = false;
    Tween tween = moveX(100, 100);
    tween.onComplete = [&] { called = true; };
    tweens.to(node, tween);
    advance(50);
    displayList.remove(node);
    // Sweeping after the removal lets the slot go to a new node, so the tween must not take that
    // node for its own when the remaining 50 ms run out.
    displayList.sweep();
    displayList.createRect(displayList.root(), 0, 0, 1, 1);  // may reuse the slot
    advance(200);
    EXPECT_FALSE(called);
}

TEST_F(TweensTest, CompletionMayStartAnotherTween) {
    Tween first = moveX(50, 100);
    // Runs while the tweens are being updated, so starting one here must not upset the pass under
    // way.
    first.onComplete = [&] { tweens.to(node, moveX(0, 100)); };
    tweens.to(node, first);
    advance(120);
    // The first tween ends at 100 ms, so at most 20 of the second's 100 ms have run: no more than
    // a fifth of the way from 50 to 0, hence the tolerance of 10.
    EXPECT_NEAR(object().x, 50, 10);
    advance(200);
    EXPECT_EQ(object().x, 0);
}

TEST_F(TweensTest, BlinkFadesOutAndBackEachPeriod) {
    tweens.blink(node, 1000);
    // One period holds the fade out and the fade back, so alpha is lowest at 500 and full again at
    // 1000.
    advance(500);
    EXPECT_NEAR(object().alpha, 0.0, 0.02);
    advance(500);
    EXPECT_NEAR(object().alpha, 1.0, 0.02);
}

}  // namespace
