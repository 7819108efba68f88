/*
 * Drives Timers by moving its clock forward in large jumps and looks at when the callbacks ran.
 * One advanceTo call may pass many due times; the clock is set to each in turn while its callback
 * runs, and ends at the time asked for. Handles stay usable as arguments after their timer has
 * finished.
 */
#include "engine/timer/Timers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Clock;
using engine::Timers;

struct TimersTest : ::testing::Test {
    Clock clock;
    Timers timers{clock};
    std::vector<double> firedAt;

    // Stores what the clock reads inside the callback, so a clock moved straight to the end of the
    // jump would show up as wrong times.
    engine::TimerHandle recordEvery(double period, int repeats) {
        return timers.start(period, repeats, [this](int) { firedAt.push_back(clock.now()); });
    }
};

TEST_F(TimersTest, FiresAtEachPeriodWithTheClockAtItsDueTime) {
    recordEvery(100, 3);
    timers.advanceTo(1000);
    EXPECT_EQ(firedAt, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(clock.now(), 1000);
}

TEST_F(TimersTest, ZeroRepeatsStartsNothing) {
    engine::TimerHandle handle = recordEvery(100, 0);
    EXPECT_TRUE(handle.isNull());
    timers.advanceTo(1000);
    EXPECT_TRUE(firedAt.empty());
}

TEST_F(TimersTest, PauseKeepsTheRestOfThePeriodAndTheRepeats) {
    engine::TimerHandle handle = recordEvery(1000, 2);
    timers.advanceTo(300);
    timers.pause(handle);
    timers.advanceTo(5300);  // five seconds paused: nothing counts
    EXPECT_TRUE(firedAt.empty());
    // 300 of the first 1000 had passed at the pause, leaving 700. Resumed at 5300, the timer fires
    // at 6000 and, with its second repeat intact, at 7000.
    timers.resume(handle);
    timers.advanceTo(10000);
    EXPECT_EQ(firedAt, (std::vector<double>{6000, 7000}));
}

TEST_F(TimersTest, EndlessTimerRunsUntilCancelled) {
    engine::TimerHandle handle = recordEvery(500, Timers::endless);
    // A timer due exactly at the target time still fires: 500, 1000, 1500 and 2000 make the four.
    timers.advanceTo(2000);
    timers.cancel(handle);
    timers.advanceTo(5000);
    EXPECT_EQ(firedAt.size(), 4u);
    EXPECT_FALSE(timers.isPending(handle));
}

TEST_F(TimersTest, ControlsOnAFinishedTimerAreHarmless) {
    engine::TimerHandle finished = recordEvery(100, 1);
    timers.advanceTo(200);
    // Started at 200, so due at 300. The old handle's calls below must not touch it, even if both
    // timers used one slot.
    engine::TimerHandle reused = recordEvery(100, 1);  // may take the same slot
    timers.pause(finished);
    timers.resume(finished);
    timers.cancel(finished);
    timers.advanceTo(400);
    EXPECT_EQ(firedAt, (std::vector<double>{100, 300}));
    EXPECT_FALSE(timers.isPending(reused));
}

TEST_F(TimersTest, TimersStartedOrCancelledInsideACallbackBehave) {
    engine::TimerHandle victim = recordEvery(250, Timers::endless);
    timers.start(100, 1, [&](int) {
        timers.cancel(victim);
        // The new timer counts from the callback's time, 100, not from the jump's end, so it is
        // due at 150 and fires within the same advanceTo. The victim, first due at 250, never gets
        // to run.
        recordEvery(50, 1);
    });
    timers.advanceTo(1000);
    EXPECT_EQ(firedAt, (std::vector<double>{150}));
}

TEST_F(TimersTest, TimersDueAtTheSameTimeFireInStartOrder) {
    std::vector<int> order;
    timers.start(100, 1, [&](int) { order.push_back(1); });
    timers.start(100, 1, [&](int) { order.push_back(2); });
    timers.advanceTo(100);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
