/*
 * Checks how game::planMotion turns an emoji's placement into a drop-in and a list of looping
 * tweens, using the tables of arenas A, B and C. One test walks through rows of placements and
 * looks at the first loop of each plan. The other looks at all values of a loop where two
 * properties move together. Random draws are seeded, and drawn values are compared with a range or
 * with each other.
 */
#include "engine/core/Random.h"
#include "game/play/MotionPlan.h"
#include "game/play/arenaA/ArenaAMotions.h"
#include "game/play/arenaB/ArenaBMotions.h"
#include "game/play/arenaC/ArenaCMotions.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::TweenProperty;

// An area of 720 by 1280 with its origin at zero.
const game::LayoutArea phone{0.0, 0.0, 720.0, 1280.0, 720.0, 1280.0};

// One placement and the plan expected from it. The optional fields are copied into the placement
// as they are, since an unset offset and a set one lead to different plans. Where a value is drawn
// at random, low and high differ; otherwise they are equal.
struct MotionCase {
    const char* name;
    const game::MotionTable* table;
    int kind;
    std::optional<bool> major;
    std::optional<double> xMove;
    std::optional<double> yMove;
    std::optional<double> shrink;
    bool dropsIn;
    std::size_t loops;
    TweenProperty property;  // of the first loop's first value
    double low;              // its target's range
    double high;
    double periodLow;  // the first loop's
    double periodHigh;
    double delay;
};

// Home at (100, 200); the drop-in ends after 200 ms, where the loops start
// unless a minor emoji's kind holds them longer.
TEST(MotionTables, EachKindMakesItsLoopsFromThePlacement) {
    const game::MotionTable* a = &game::arenaAMotions;
    const game::MotionTable* b = &game::arenaBMotions;
    const game::MotionTable* c = &game::arenaCMotions;
    const auto none = std::nullopt;
    // Move targets are home plus offset: 100 + 40 = 140, 200 + 30 = 230, 100 - 40 = 60. Kinds 8
    // and 9 without offsets give no plan at all, not even a drop-in, while an unknown kind still
    // drops in. A shrink factor of 0.5 replaces the drawn depth in kind 6, but kind 11 stays at
    // 0.4 even when given 0.7.
    const MotionCase cases[] = {
        {"B drop-in only", b, 0, none, none, none, none, true, 0, TweenProperty::x, 0, 0, 0, 0, 0},
        {"B pulse and sway", b, 1, none, none, none, none, true, 2, TweenProperty::xScale, 0.4, 0.7, 2000, 2000, 200},
        {"B pulse and bob", b, 3, none, none, none, none, true, 2, TweenProperty::xScale, 0.4, 0.7, 2000, 2000, 200},
        {"B bob", b, 4, none, none, none, none, true, 1, TweenProperty::y, 212, 238, 400, 400, 200},
        {"B blink", b, 5, none, none, none, none, true, 1, TweenProperty::alpha, 0, 0, 2000, 4000, 200},
        {"A blink", a, 5, none, none, none, none, true, 1, TweenProperty::alpha, 0, 0, 3500, 5000, 200},
        {"B pulse to the shrink factor", b, 6, none, none, none, 0.5, true, 1, TweenProperty::xScale, 0.5, 0.5, 1500,
         1500, 200},
        {"B minor pulse waits", b, 6, false, none, none, none, true, 1, TweenProperty::xScale, 0.4, 0.6, 1500, 1500,
         750},
        {"A pulse is deeper", a, 6, false, none, none, none, true, 1, TweenProperty::xScale, 0.4, 0.8, 1500, 1500, 200},
        {"B sweep", b, 7, none, none, none, none, true, 1, TweenProperty::x, 438, 676, 6000, 6000, 200},
        {"B move across", b, 8, none, 40.0, 30.0, none, true, 1, TweenProperty::x, 140, 140, 5000, 5000, 200},
        {"B move down", b, 8, none, none, 30.0, none, true, 1, TweenProperty::y, 230, 230, 5000, 5000, 200},
        {"B move without offsets", b, 8, none, none, none, none, false, 0, TweenProperty::x, 0, 0, 0, 0, 0},
        {"B shake without offsets", b, 9, none, none, none, none, false, 0, TweenProperty::x, 0, 0, 0, 0, 0},
        {"B minor diagonal waits", b, 10, false, -40.0, 30.0, none, true, 1, TweenProperty::x, 60, 60, 5000, 5000,
         2500},
        {"B major diagonal", b, 10, true, -40.0, 30.0, none, true, 1, TweenProperty::x, 60, 60, 5000, 5000, 200},
        {"B fixed pulse", b, 11, false, none, none, 0.7, true, 1, TweenProperty::xScale, 0.4, 0.4, 1500, 1500, 750},
        {"B unknown kind", b, 12, none, none, none, none, true, 0, TweenProperty::x, 0, 0, 0, 0, 0},
        {"A has no kind 7", a, 7, none, none, none, none, true, 0, TweenProperty::x, 0, 0, 0, 0, 0},
        {"C pulse and sway only drops in", c, 1, none, none, none, none, true, 0, TweenProperty::x, 0, 0, 0, 0, 0},
        {"C blink only drops in", c, 5, none, none, none, none, true, 0, TweenProperty::x, 0, 0, 0, 0, 0},
        {"C minor pulse waits", c, 6, false, none, none, none, true, 1, TweenProperty::xScale, 0.4, 0.4, 1500, 1500,
         750},
        {"C major pulse", c, 6, true, none, none, none, true, 1, TweenProperty::xScale, 0.4, 0.4, 1500, 1500, 200},
        {"C has no kind 7", c, 7, none, none, none, none, true, 0, TweenProperty::x, 0, 0, 0, 0, 0},
    };
    for (const MotionCase& row : cases) {
        game::EmojiPlacement slot;
        slot.x = 100.0;
        slot.y = 200.0;
        slot.animation = row.kind;
        // Three states matter. In arena B's kind 6, false holds the loop until 750, while an unset
        // value starts at 200 just as a major emoji does.
        slot.majorEmoji = row.major;
        slot.xMoveNext = row.xMove;
        slot.yMoveNext = row.yMove;
        slot.shrinkFactor = row.shrink;
        // A new generator for each row keeps its draws independent of the rows before it, so rows
        // can be added or moved freely.
        engine::Random random(11);
        const game::MotionPlan plan = game::planMotion(*row.table, slot, phone, random);
        EXPECT_EQ(plan.dropsIn, row.dropsIn) << row.name;
        // Must stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(plan.loops.size(), row.loops) << row.name;
        // For rows without loops the property, range, period and delay columns are only fillers.
        if (plan.loops.empty()) continue;
        // Further loops are covered by the count alone; the columns describe just this one.
        const game::MotionTween& first = plan.loops.front();
        EXPECT_EQ(first.values.front().first, row.property) << row.name;
        // The small margin absorbs rounding in targets worked out from home and offset.
        EXPECT_GE(first.values.front().second, row.low - 1e-9) << row.name;
        EXPECT_LE(first.values.front().second, row.high + 1e-9) << row.name;
        EXPECT_GE(first.period, row.periodLow) << row.name;
        EXPECT_LE(first.period, row.periodHigh) << row.name;
        EXPECT_EQ(first.delay, row.delay) << row.name;
    }
}

TEST(MotionTables, TwoAxisMovesCarryBothTargetsAndPulsesBothScales) {
    game::EmojiPlacement slot;
    slot.x = 100.0;
    slot.y = 200.0;
    slot.animation = 9;
    slot.xMoveNext = 65.0;
    slot.yShake = 72.0;
    engine::Random random(3);
    // The moved axis comes first and the shaken one second: x is 100 + 65 = 165 and y is 200 + 72
    // = 272. The at(0) call throws if there is no loop, which fails the test.
    const auto shake = game::planMotion(game::arenaBMotions, slot, phone, random).loops.at(0).values;
    EXPECT_EQ(shake, (std::vector<std::pair<TweenProperty, double>>{{TweenProperty::x, 165.0}, {TweenProperty::y, 272.0}}));

    slot.animation = 9;
    // With the x move cleared, y leads: 200 - 30 = 170, then x at 100 + 12 = 112. The yShake of 72
    // is still set, and the single y target shows that it is not used once y has a move of its
    // own.
    slot.xMoveNext.reset();
    slot.yMoveNext = -30.0;
    slot.xShake = 12.0;
    const auto lift = game::planMotion(game::arenaBMotions, slot, phone, random).loops.at(0).values;
    EXPECT_EQ(lift, (std::vector<std::pair<TweenProperty, double>>{{TweenProperty::y, 170.0}, {TweenProperty::x, 112.0}}));

    slot.animation = 6;
    // A set shrink factor would fix the depth, and every seed would then give the same value.
    slot.shrinkFactor.reset();
    // Each emoji draws its own depth.
    std::set<double> depths;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random draw(seed);
        const auto pulse = game::planMotion(game::arenaBMotions, slot, phone, draw).loops.at(0).values;
        ASSERT_EQ(pulse.size(), 2u);
        // Both scales share one draw, so the emoji keeps its proportions while it pulses.
        EXPECT_EQ(pulse[0].second, pulse[1].second);
        depths.insert(pulse[0].second);
    }
    // Distinct depths are counted loosely, since separate seeds may draw the same value.
    EXPECT_GT(depths.size(), 5u);
}

}  // namespace
