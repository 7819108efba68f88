// Layouts 1 to 6: the small boards, which have no revive variant.
#include "game/play/arenaA/LayoutDrawers.h"
#include "game/play/arenaA/LayoutGeometry.h"

namespace game::arenaA {
namespace {

// The slots lie at x 0.1 and 0.6 with y 0, so the height comes wholly from layout1's drawn range.
constexpr std::array<Slot, 2> pair{{
    {0.1 + 0.5 * 0, 0.0, largeScale, noTurn, pulseAndSway},
    {0.1 + 0.5 * 1, 0.0, largeScale, noTurn, pulseAndSway},
}};

constexpr std::array<Slot, 3> row{{
    {0.1 + 0.3 * 0, 0.0, largeScale, noTurn, sway},
    {0.1 + 0.3 * 1, 0.0, largeScale, noTurn, sway},
    {0.1 + 0.3 * 2, 0.0, largeScale, noTurn, sway},
}};

constexpr auto square =
    grid<2, 2>([](int r, int c) { return Slot{0.35 * (c - 1), 0.2 * r, largeScale, noTurn, pulseAndBob}; });

// Two spaced rows of two and one slot between them.
constexpr auto dice = join(
    grid<2, 2>([](int r, int c) { return Slot{0.4 * (c - 1), spacedRow(r), largeScale, minusOnOne(55), dropIn}; }),
    std::array<Slot, 1>{{{0.2, betweenRows, largeScale, noTurn, pulseAndSway}}});

// The columns are final at 0.15, 0.5 and 0.85; only the heights 0.2 and 0.4 are relative, so
// layout5 leaves its second range empty.
constexpr auto twoRows = grid<2, 3>([](int r, int c) {
    return Slot{threeColumnsLeft + threeColumnsStep * (c - 1), 0.2 * r, largeScale, drawnPlusOnOne(50, 70), sway};
});

}  // namespace

constinit const SlotLayout layout1{unitsBetween(0.28, 0.8), unitsBetween(0.05, 0.3), pair};
constinit const SlotLayout layout2{unitsBetween(0.28, 0.9), unitsBetween(0.05, 0.17), row};
constinit const SlotLayout layout3{hundredthsBetween(11, 50), hundredthsBetween(13, 51), square};
constinit const SlotLayout layout4{hundredthsBetween(11, 41), hundredthsBetween(13, 51), dice};
constinit const SlotLayout layout5{hundredthsBetween(11, 50), {}, twoRows};

// Its seventh slot stands between the rows in a column drawn per board.
void drawLayout6(SlotWalk& walk) {
    // Shared by both rows and the seventh slot, which keeps that slot halfway: with 11 the rows
    // stand at 0.31 and 0.61 and the slot at 0.46.
    const int yr = walk.between(11, 41);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const int factor = walk.between(50, 60);
            walk.place(walk.x(threeColumnsLeft + threeColumnsStep * (c - 1)), spacedRowY(walk, yr, r), largeScale,
                       walk.plusOnOne(factor), pulseAndSway);
        }
    }
    if (walk.drawsNextSlot()) {
        // Columns 1, 2 and 3 give x 0.15, 0.5 and 0.85, in line with the rows' own columns.
        const int column = walk.between(1, 3);
        const int factor = walk.between(50, 60);
        walk.place(walk.x(threeColumnsLeft + threeColumnsStep * (column - 1)), betweenRowsY(walk, yr),
                   largeScale, walk.plusOnOne(factor), blink);
    }
}

}  // namespace game::arenaA
