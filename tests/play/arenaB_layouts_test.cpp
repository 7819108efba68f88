/*
 * Checks where the arena B catalogue puts the emoji of each layout, how they are set to move, and
 * how boards are thinned out after a revive. Normal boards come from normalBoard, which seeds a
 * generator and asks the catalogue for one layout on a 720 by 1280 phone. Fixed layouts are
 * compared with known coordinates; those with a random part are dealt from 20 seeds, and the tests
 * check what must hold for each seed or which variants turn up.
 */
#include "engine/core/Random.h"
#include "game/play/arenaB/ArenaBScreens.h"
#include "game/play/arenaB/ArenaBLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A phone's content: 720 by 1280, all of it visible.
const game::LayoutArea phone{0.0, 0.0, 720.0, 1280.0, 720.0, 1280.0};

struct At {
    int pos;
    double x;
    double y;
};

// The golden slots are samples, often the first, a middle and the last one. At::pos counts from 1,
// as EmojiPlacement::pos does.
struct LayoutCase {
    int layout;
    int tableSize;
    std::vector<At> golden;  // a few slots of the normal board
};

std::vector<game::EmojiPlacement> normalBoard(int layout, std::uint32_t seed = 5) {
    engine::Random random(seed);
    return game::arenaB::catalogue.normalBoard(layout, phone, random);
}

// Grid G at 720 by 1280: columns 57.6, 208.8, 360, 511.2, 662.4; rows 358.4,
// 559.36, 760.32, 961.28, 1162.24.
TEST(ArenaBLayouts, EveryLayoutDrawsOneSlotPerEmojiInItsOrderAtItsPlaces) {
    // Layouts 2 and 14 are left out because their positions depend on the seed; they have tests of
    // their own below. In layout 5, slots 1 and 7 mirror each other through (360, 776): 30.332 +
    // 689.668 = 720 and 465.853 + 1086.147 = 1552.
    const LayoutCase cases[] = {
        {1, 12, {{1, 86.4, 358.4}, {5, 72.0, 559.36}, {11, 626.4, 1162.24}}},
        {3, 15, {{1, 72.0, 358.4}, {6, 655.2, 559.36}, {14, 655.2, 1162.24}}},
        {4, 18, {{1, 57.6, 358.4}, {6, 662.4, 559.36}, {9, 360.0, 760.32}, {17, 662.4, 1162.24}}},
        {5, 13, {{1, 30.332, 465.853}, {7, 689.668, 1086.147}, {12, 683.723, 404.948}}},
        {6, 14, {{1, 57.6, 358.4}, {4, 208.8, 559.36}, {13, 662.4, 1162.24}}},
        {7, 21, {{1, 57.6, 358.4}, {4, 57.6, 961.28}, {5, 208.8, 565.76}, {20, 662.4, 961.28}}},
        {8, 10, {{1, 360.0, 358.4}, {5, 360.0, 760.32}, {9, 360.0, 1162.24}}},
        {9, 26, {{1, 57.6, 358.4}, {13, 360.0, 760.32}, {25, 662.4, 1162.24}}},
        {10, 9, {{1, 57.6, 358.4}, {2, 360.0, 559.36}, {8, 662.4, 1162.24}}},
        {11, 13, {{3, 662.4, 358.4}, {6, 57.6, 760.32}, {12, 662.4, 1162.24}}},
        {12, 9, {{1, 86.4, 371.2}, {4, 86.4, 742.4}, {8, 633.6, 1113.6}}},
        {13, 17, {{1, 57.6, 358.4}, {7, 662.4, 559.36}, {9, 360.0, 760.32}, {16, 360.0, 1162.24}}},
        {15, 16, {{1, 57.6, 358.4}, {8, 360.0, 760.32}, {15, 662.4, 1162.24}}},
    };
    for (const LayoutCase& c : cases) {
        const game::LayoutFacts facts = game::arenaB::catalogue.facts(c.layout);
        EXPECT_EQ(facts.tableSize, c.tableSize) << c.layout;
        EXPECT_EQ(facts.slots, c.tableSize - 1) << c.layout;
        const std::vector<game::EmojiPlacement> board = normalBoard(c.layout);
        // This has to stop the test on a wrong size, since the golden slots index straight into
        // the board.
        ASSERT_EQ(static_cast<int>(board.size()), facts.slots) << c.layout;
        for (std::size_t k = 0; k < board.size(); ++k) EXPECT_EQ(board[k].pos, static_cast<int>(k) + 1) << c.layout;
        for (const At& at : c.golden) {
            const game::EmojiPlacement& slot = board[static_cast<std::size_t>(at.pos - 1)];
            EXPECT_NEAR(slot.x, at.x, 1e-3) << "layout " << c.layout << " slot " << at.pos;
            EXPECT_NEAR(slot.y, at.y, 1e-3) << "layout " << c.layout << " slot " << at.pos;
        }
    }
}

TEST(ArenaBLayouts, TheTwoRingsShareACentreLoweredByTheBoardsLift) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<game::EmojiPlacement> board = normalBoard(2, seed);
        ASSERT_EQ(board.size(), 13u);
        // Outer slot 1 at 45 degrees, inner slot 9 at 288: 0.4 and 0.2 VW from the centre.
        EXPECT_NEAR(board[0].x, 563.647, 1e-3);
        EXPECT_NEAR(board[8].x, 404.498, 1e-3);
        // Without a lift the common centre would be (360, 576). The outer radius is 0.4 * 720 =
        // 288, and 288 * sin 45 = 203.647 gives y 779.647; the inner radius is 144, and 144 * sin
        // 288 = -136.952 gives 439.048. What remains of y is the lift, which must be equal for
        // both rings.
        const double lift = board[0].y - 779.647;
        EXPECT_NEAR(board[8].y - 439.048, lift, 1e-3);
        EXPECT_GE(lift, 64.0);    // 0.05 CH
        EXPECT_LE(lift, 294.0);   // 0.23 CH, whole units
    }
}

TEST(ArenaBLayouts, TheStaircaseTakesEitherFormAndTheConveyorEitherSense) {
    std::set<double> firstX;
    std::set<double> conveyorSpins;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        firstX.insert(normalBoard(14, seed).front().x);
        const std::vector<game::EmojiPlacement> ring = normalBoard(3, seed);
        // All slots must turn the same way, so the first one can stand for the whole ring below.
        for (const game::EmojiPlacement& slot : ring) EXPECT_EQ(slot.rotationOrientationAngle, ring[0].rotationOrientationAngle);
        conveyorSpins.insert(ring[0].rotationOrientationAngle);
        // The ring's first slot runs right when it turns clockwise, else down.
        EXPECT_EQ(ring[0].xMoveNext.has_value(), ring[0].rotationOrientationAngle > 0.0);
    }
    EXPECT_EQ(firstX, (std::set<double>{57.6, 662.4}));  // full row at the top, or the single cell (1, 5)
    EXPECT_EQ(conveyorSpins, (std::set<double>{-360.0, 360.0}));
}

TEST(ArenaBLayouts, PlacementsCarryTheirTablesMotionValuesInContentUnits) {
    const std::vector<game::EmojiPlacement> snake = normalBoard(4);
    EXPECT_EQ(snake[0].animation, 6);
    EXPECT_EQ(snake[0].majorEmoji, false);
    EXPECT_EQ(snake[0].shrinkFactor, 0.5);
    EXPECT_EQ(snake[0].rotationTimeFactor, 60.0);
    EXPECT_EQ(snake[1].animation, 9);
    EXPECT_NEAR(*snake[1].xMoveNext, 64.8, 1e-9);  // 0.09 CW
    EXPECT_NEAR(*snake[1].yShake, 72.0, 1e-9);     // 0.1 CW
    EXPECT_EQ(snake[1].rotationTimeFactor, 50.0);
    // Slot 9 is the one at the middle of the board, (360, 760.32) in the table above.
    EXPECT_EQ(snake[8].majorEmoji, true);

    const std::vector<game::EmojiPlacement> arcs = normalBoard(5);
    // Sideways moves in the arcs scale with the slot's own x, not with the content width, so the
    // expected value is computed from the placement.
    EXPECT_NEAR(*arcs[1].xMoveNext, -0.6 * arcs[1].x, 1e-9);
    EXPECT_NEAR(*arcs[7].xMoveNext, 0.25 * arcs[7].x, 1e-9);
    EXPECT_NEAR(*arcs[0].yMoveNext, -76.8, 1e-9);  // 0.06 CH up
    EXPECT_FALSE(arcs[0].xMoveNext);

    // Layout 7 is numbered down its columns, four slots each, so index 4 is the top of the second
    // column. Negative y is up: 0.3 * 720 = 216.
    EXPECT_NEAR(*normalBoard(7)[4].yMoveNext, -216.0, 1e-9);  // even columns rise 0.3 CW

    const std::vector<game::EmojiPlacement> grid = normalBoard(9);
    EXPECT_FALSE(grid[0].shrinkFactor);
    EXPECT_EQ(grid[0].rotationOrientationAngle, 360.0);
    EXPECT_EQ(grid[1].rotationOrientationAngle, -360.0);
    EXPECT_EQ(grid[1].majorEmoji, false);
    EXPECT_EQ(grid[0].xScale, 0.7);

    const std::vector<game::EmojiPlacement> rings = normalBoard(15);
    EXPECT_EQ(rings[7].animation, 4);
    EXPECT_FALSE(rings[7].majorEmoji);
    EXPECT_FALSE(rings[7].xMoveNext);
    // A move of 0 is not the same as no move: this slot holds an x value of 0 and goes straight
    // down, while slot 8 above has no xMoveNext at all.
    EXPECT_NEAR(*rings[0].xMoveNext, 0.0, 1e-12);
    EXPECT_NEAR(*rings[0].yMoveNext, 230.4, 1e-9);  // 0.18 CH
}

TEST(ArenaBRevive, TheTwoArcsAreWalkedInEitherOrder) {
    std::set<double> firstX;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random random(seed);
        // Layout 5 has 12 slots, so with 12 emoji left none may stay empty and index 6 is sure to
        // be the start of the second arc.
        const std::vector<game::EmojiPlacement> board = game::arenaB::catalogue.reviveBoard(5, phone, random, 12);
        ASSERT_EQ(board.size(), 12u);  // nothing left empty
        for (std::size_t k = 0; k < board.size(); ++k) EXPECT_EQ(board[k].pos, static_cast<int>(k) + 1);
        // Rounding to three decimals lets the set merge equal positions and compare exactly with
        // the literals below.
        firstX.insert(std::round(board[0].x * 1000.0) / 1000.0);
        // Whichever arc comes first, the other one follows it whole.
        EXPECT_NEAR(board[6].x, board[0].x > 360.0 ? 30.332 : 689.668, 1e-3);
    }
    EXPECT_EQ(firstX, (std::set<double>{30.332, 689.668}));
}

TEST(ArenaBRevive, LeavesNoMoreSlotsEmptyThanWereMissingAndNumbersTheDrawnOnes) {
    for (int layout = 1; layout <= game::arenaB::layoutCount; ++layout) {
        const int slots = game::arenaB::catalogue.facts(layout).slots;
        // The counts include values outside 1 to slots. Layout 8 has 9 slots: 0 emoji left must
        // still draw at least one, and 13 must fill all 9. Drawn slots are numbered without gaps
        // even when some are skipped.
        for (int emojiLeft : {0, 1, 3, slots, slots + 4}) {
            engine::Random random(static_cast<std::uint32_t>(layout * 31 + emojiLeft));
            const std::vector<game::EmojiPlacement> board =
                game::arenaB::catalogue.reviveBoard(layout, phone, random, emojiLeft);
            EXPECT_GE(static_cast<int>(board.size()), std::clamp(emojiLeft, 1, slots)) << layout;
            for (std::size_t k = 0; k < board.size(); ++k) EXPECT_EQ(board[k].pos, static_cast<int>(k) + 1);
        }
    }
}

}  // namespace
