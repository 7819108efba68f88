/*
 * Tests layoutSlots(), which turns a layout number, an area and a random source into the emoji
 * placements of one board. The table test scripts the random draws and compares the first and last
 * slots with hand-computed values. Another test deals many boards from a seeded source and checks
 * the borders and the spacing. The rest cover areas whose origin is not zero and layout numbers
 * out of range. A scripted source hands out its values in order, so a layout that changes the
 * order of its draws needs a new script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/play/arenaA/ArenaALayouts.h"
#include "game/play/arenaA/ArenaALevel.h"

namespace game {
namespace {

// Origin x and y, visible width and height, then content width and height. Visible and content
// sizes are equal here, so results on this area cannot show which of the two a layout uses.
constexpr LayoutArea phoneArea{0.0, 0.0, 675.0, 1422.0, 675.0, 1422.0};

// The expected placement of one slot. A single scale stands for both axes, as expectSlot()
// compares it with xScale and yScale.
struct ExpectedSlot {
    double x;
    double y;
    double scale;
    double factor;
    double angle;
    int effect;
};

// The scripted draws are leading, then repeated once per slot but the last,
// then trailing (the last slot's own values).
struct LayoutCase {
    int layout;
    // A scripted value may lie outside the range drawn from: layout 1 scripts 0 for its height and
    // expects y 398, the lower bound.
    std::vector<int> leading;
    // Holds a whole slot's draws. Layout 5 has six slots, so its script is 20, then 50, 1 five
    // times, then 70, 2, which makes 13 values.
    std::vector<int> repeated;
    std::vector<int> trailing;
    int slots;
    ExpectedSlot first;
    ExpectedSlot last;
};

// Compares every field of a placement. Positions get a tolerance because the table writes them as
// rounded decimals, while the other values are compared as doubles up to rounding in the last
// digits.
void expectSlot(const EmojiPlacement& slot, const ExpectedSlot& expected, int pos) {
    EXPECT_NEAR(slot.x, expected.x, 1e-6);
    EXPECT_NEAR(slot.y, expected.y, 1e-6);
    EXPECT_DOUBLE_EQ(slot.xScale, expected.scale);
    EXPECT_DOUBLE_EQ(slot.yScale, expected.scale);
    EXPECT_DOUBLE_EQ(slot.rotationTimeFactor, expected.factor);
    EXPECT_DOUBLE_EQ(slot.rotationOrientationAngle, expected.angle);
    EXPECT_EQ(slot.animation, expected.effect);
    EXPECT_EQ(slot.pos, pos);
}

// Hand-computed on a 675 x 1422 area from the layouts' formulas.
const std::vector<LayoutCase> layoutCases{
    // Bounds of 0.28 H .. 0.8 H and 0.05 W .. 0.3 W count whole units only: 398..1137, 33..202.
    {1, {0, 1000}, {}, {}, 2, {269.5, 398, 0.83, 0, 0, 1}, {607, 398, 0.83, 0, 0, 1}},
    {2, {2000, 0}, {}, {}, 3, {100.5, 1279, 0.83, 0, 0, 2}, {505.5, 1279, 0.83, 0, 0, 2}},
    {3, {20, 30}, {}, {}, 4, {202.5, 568.8, 0.83, 0, 0, 3}, {438.75, 853.2, 0.83, 0, 0, 3}},
    {4, {20, 30}, {1}, {}, 5, {202.5, 568.8, 0.83, 55, -360, 0}, {337.5, 782.1, 0.83, 0, 0, 1}},
    {5, {20}, {50, 1}, {70, 2}, 6, {101.25, 568.8, 0.83, 50, 360, 2}, {573.75, 853.2, 0.83, 70, -360, 2}},
    {6, {20}, {52, 1}, {3, 60, 2}, 7, {101.25, 568.8, 0.83, 52, 360, 1}, {573.75, 782.1, 0.83, 60, -360, 5}},
    {7, {20}, {1}, {2}, 8, {101.25, 568.8, 0.83, 60, 360, 4}, {573.75, 782.1, 0.83, 58, 360, 4}},
    {8, {20, 20}, {1}, {2}, 9, {135, 540.36, 0.83, 56, -360, 0}, {540, 1109.16, 0.83, 56, 360, 0}},
    {9,
     {100},
     {55, 1},
     {60, 2},
     10,
     {555.9345884812358, 898.6020181189677, 0.78, 55, 360, 6},
     {607.5, 739.9, 0.78, 60, -360, 6}},
    {10, {}, {}, {}, 12, {256.5, 412.38, 0.78, 54, -360, 3}, {432, 1294.02, 0.78, 54, 360, 3}},
    {11,
     {60, 1, 60, 1, 60, 1, 60, 1, 55, 1, 55, 1, 55, 1},
     {},
     {80, 2},
     12,
     {67.5, 398.16, 0.83, 60, 360, 5},
     {594, 1251.36, 0.83, 80, -360, 5}},
    {12, {}, {}, {}, 13, {67.5, 369.72, 0.83, 54, -360, 1}, {580.5, 1279.8, 0.83, 54, -360, 1}},
    {13, {2}, {}, {}, 15, {74.25, 567.2214609947712, 0.78, 54, 360, 3}, {614.25, 1110.738539005229, 0.78, 54, 360, 3}},
    {14, {}, {}, {}, 15, {337.5, 440.82, 0.78, 52, -360, 3}, {607.5, 1294.02, 0.78, 52, -360, 3}},
    {15, {1}, {}, {}, 15, {67.5, 479.9396015613211, 0.78, 52, -360, 1}, {607.5, 1166.9905688762547, 0.78, 52, -360, 1}},
    {16, {}, {1}, {2}, 16, {81, 551.736, 0.78, 52, 360, 6}, {607.5, 1170.306, 0.78, 52, -360, 6}},
    {17, {20}, {1}, {2}, 16, {74.25, 497.7, 0.78, 52, 360, 1}, {580.5, 1158.93, 0.78, 52, -360, 3}},
    {18, {}, {65, 1}, {80, 2}, 20, {81, 412.38, 0.83, 65, 360, 6}, {607.5, 1322.46, 0.83, 80, -360, 6}},
    {19, {}, {50, 1}, {58, 2}, 25, {54, 398.16, 0.7, 50, 360, 5}, {621, 1291.176, 0.7, 58, -360, 5}},
};

TEST(ArenaALayouts, EachLayoutDrawsItsSlotsFromExactlyItsScriptedValues) {
    for (const LayoutCase& row : layoutCases) {
        SCOPED_TRACE("layout " + std::to_string(row.layout));
        engine::ScriptedRandom random;
        random.wholeNumbers.assign(row.leading.begin(), row.leading.end());
        // Starts at 1 so that the group is added slots - 1 times, leaving the last slot to the
        // trailing values.
        for (int k = 1; k < row.slots; ++k)
            random.wholeNumbers.insert(random.wholeNumbers.end(), row.repeated.begin(), row.repeated.end());
        random.wholeNumbers.insert(random.wholeNumbers.end(), row.trailing.begin(), row.trailing.end());

        const std::vector<EmojiPlacement> slots = layoutSlots(row.layout, phoneArea, random);

        // Also keeps front() and back() below from being called on an empty board.
        ASSERT_EQ(static_cast<int>(slots.size()), row.slots);
        // The slot count is stored in the level table too, and both places have to agree.
        EXPECT_EQ(row.slots, arenaALevel(row.layout).slots);
        // Values left over mean the layout made fewer draws than scripted.
        EXPECT_TRUE(random.wholeNumbers.empty()) << random.wholeNumbers.size() << " scripted values left";
        for (std::size_t k = 0; k < slots.size(); ++k) EXPECT_EQ(slots[k].pos, static_cast<int>(k) + 1);
        expectSlot(slots.front(), row.first, 1);
        expectSlot(slots.back(), row.last, row.slots);
    }
}

TEST(ArenaALayouts, EveryBoardStaysInsideTheAreaWithoutOverlappingEmoji) {
    // The largest emoji frame is 145 units square before scaling.
    constexpr double frameSize = 145.0;
    // A fixed seed deals the same boards on each run, so a failure can be repeated.
    engine::Random random(7);
    for (int layout = 1; layout <= arenaALayoutCount; ++layout) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        for (int board = 0; board < 50; ++board) {
            const std::vector<EmojiPlacement> slots = layoutSlots(layout, phoneArea, random);
            for (std::size_t i = 0; i < slots.size(); ++i) {
                // The side of the scaled square: 145 * 0.83 = 120.35 units, or 113.1 at scale
                // 0.78.
                const double size = frameSize * slots[i].xScale;
                // Slot positions are centres, so half the side is taken off or added to reach each
                // edge. Comparing with 0 works because the area starts at the origin.
                EXPECT_GT(slots[i].x - size / 2, 0.0);
                EXPECT_LT(slots[i].x + size / 2, phoneArea.visibleWidth);
                EXPECT_GT(slots[i].y - size / 2, 0.0);
                EXPECT_LT(slots[i].y + size / 2, phoneArea.visibleHeight);
                for (std::size_t j = i + 1; j < slots.size(); ++j) {
                    // Two upright squares of equal size are clear of each other when their centres
                    // are at least one side apart on either axis, hence the larger distance.
                    // Centres 130 apart across and 20 down pass at size 120.35.
                    const double apart = std::max(std::abs(slots[i].x - slots[j].x), std::abs(slots[i].y - slots[j].y));
                    EXPECT_GE(apart, size) << "slots " << i + 1 << " and " << j + 1;
                }
            }
        }
    }
}

TEST(ArenaALayouts, PositionsStartAtTheVisibleOriginAndLayoutFifteenSpansTheContentWidth) {
    // The origin is off zero and the visible and content sizes differ, so a formula that uses the
    // wrong one gives a different number.
    constexpr LayoutArea tablet{-50.0, -20.0, 800.0, 1100.0, 700.0, 1060.0};
    engine::ScriptedRandom random;

    // The script can stay empty, as layout 10 draws no random values.
    const std::vector<EmojiPlacement> grid = layoutSlots(10, tablet, random);
    // Origin plus a share of the visible width: -50 + 0.38 * 800 = 254. The height below works the
    // same way: -20 + 0.29 * 1100 = 299.
    EXPECT_DOUBLE_EQ(grid.front().x, -50.0 + (0.12 + 0.26) * 800.0);
    EXPECT_DOUBLE_EQ(grid.front().y, -20.0 + (0.15 + 0.14) * 1100.0);

    random.wholeNumbers = {2};
    const std::vector<EmojiPlacement> wave = layoutSlots(15, tablet, random);
    // 0.1 of the content width of 700, measured from zero. The visible area would have given -50 +
    // 0.1 * 800 = 30.
    EXPECT_DOUBLE_EQ(wave.front().x, 70.0);
    // The fifth slot lies at 0.9 * 700, so the two positions mirror each other across the content
    // width.
    EXPECT_DOUBLE_EQ(wave[4].x, 630.0);
}

TEST(ArenaALayouts, LayoutNumbersOutsideTheCatalogueTakeTheNearestLayout) {
    engine::Random random(3);
    // 0 becomes layout 1 with 2 slots, and 20 becomes layout 19 with 25.
    EXPECT_EQ(layoutSlots(0, phoneArea, random).size(), 2u);
    EXPECT_EQ(layoutSlots(20, phoneArea, random).size(), 25u);
    // The level table limits its argument too. Table sizes are one above the slot counts, so the
    // first and last levels give 3 and 26.
    EXPECT_EQ(arenaALevel(-4).tableSize, 3);
    EXPECT_EQ(arenaALevel(99).tableSize, 26);
}

}  // namespace
}  // namespace game
