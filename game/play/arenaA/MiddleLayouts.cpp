// Layouts 7 to 12: from here on every layout has a revive variant.
#include <cmath>
#include <numbers>

#include "game/play/arenaA/LayoutDrawers.h"
#include "game/play/arenaA/LayoutGeometry.h"

namespace game::arenaA {
namespace {

// Two rows of three, then one slot at each side. spacedRow gives heights 0.2 and 0.5, so
// betweenRows at 0.35 is exactly halfway. The heights are relative to the board's drawn shift,
// while the columns at 0.15, 0.5 and 0.85 are final.
constexpr std::array<Slot, 8> spacedRowsAndSides = join(
    grid<2, 3>([](int r, int c) {
        return Slot{threeColumnsLeft + threeColumnsStep * (c - 1), spacedRow(r), largeScale, plusOnOne(60), bob};
    }),
    std::array<Slot, 2>{{
        {0.15, betweenRows, largeScale, minusOnOne(58), bob},
        {0.85, betweenRows, largeScale, minusOnOne(58), bob},
    }});

// Columns at 0, 0.3 and 0.6 and rows at 0.18, 0.38 and 0.58 are relative in both directions, which
// is why layout8 gives two ranges.
constexpr auto threeByThree = grid<3, 3>([](int r, int c) {
    return Slot{0.3 * (c - 1), 0.18 * r + 0.02 * (r - 1), largeScale, minusOnOne(56), dropIn};
});

// Even columns above, odd columns below, a full row in the middle.
constexpr auto lattice = [] {
    // The size must match what the test below lets through: rows of 2, 2, 4, 2 and 2 make 12. A
    // slot too many would fail the build, as this runs in a constant expression; one too few would
    // leave a default slot at the end.
    std::array<Slot, 12> slots{};
    std::size_t k = 0;
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const bool upperRow = r <= 2;
            const bool lowerRow = r >= 4;
            if (!(upperRow && c % 2 == 0) && !(lowerRow && c % 2 == 1) && r != 3) continue;
            // The middle row turns the same way as the lower rows but has a motion of its own. Row
            // 5 ends at 0.15 + 0.7 + 0.06 = 0.91 of the height.
            slots[k++] = {0.12 + 0.26 * (c - 1), 0.15 + 0.14 * r + 0.015 * (r - 1), mediumScale,
                          fixedTurn(54, upperRow ? -360.0 : 360.0), r == 3 ? pulseAndSway : pulseAndBob};
        }
    }
    return slots;
}();

// A frame: the top row, down the left, up the right, the bottom row.
constexpr Slot frameSide(double x, double y) { return {x, y, largeScale, noTurn, blink}; }
constexpr std::array<Slot, 12> frame = join(
    join(grid<1, 4>([](int, int c) { return Slot{0.1 + 0.26 * (c - 1), 0.28, largeScale, drawnPlusOnOne(50, 70), blink}; }),
         std::array<Slot, 4>{{frameSide(0.1, 0.28 + 0.15 * 1), frameSide(0.1, 0.28 + 0.15 * 2),
                              frameSide(0.88, 0.43 + 0.15 * 1), frameSide(0.88, 0.43 + 0.15 * 2)}}),
    grid<1, 4>([](int, int c) { return Slot{0.1 + 0.26 * (c - 1), 0.88, largeScale, drawnPlusOnOne(50, 80), blink}; }));

// Rows of three and two in turn.
constexpr auto alternatingRows = [] {
    // Rows of 3, 2, 3, 2 and 3 fill exactly 13 slots.
    std::array<Slot, 13> slots{};
    std::size_t k = 0;
    for (int r = 1; r <= 5; ++r) {
        const bool oddRow = r % 2 == 1;
        for (int c = 1; c <= (oddRow ? 3 : 2); ++c) {
            // Both formulas keep one row step of 0.16: row 2 is 0.42 + 0 and row 3 is 0.26 + 0.32
            // = 0.58. The pairs at 0.3 and 0.7 stand near the gaps between 0.1, 0.48 and 0.86.
            slots[k++] = oddRow ? Slot{0.1 + 0.38 * (c - 1), 0.26 + 0.16 * (r - 1), largeScale, fixedTurn(54, -360),
                                       pulseAndSway}
                                : Slot{0.3 + 0.4 * (c - 1), 0.42 + 0.16 * (r - 2), largeScale, fixedTurn(50, 360), bob};
        }
    }
    return slots;
}();

}  // namespace

constinit const SlotLayout layout7{hundredthsBetween(11, 41), {}, spacedRowsAndSides};
constinit const SlotLayout layout8{hundredthsBetween(11, 35), hundredthsBetween(13, 28), threeByThree};
constinit const SlotLayout layout10{{}, {}, lattice};
constinit const SlotLayout layout11{{}, {}, frame};
constinit const SlotLayout layout12{{}, {}, alternatingRows};

// The ring is filled by drawn count, so a revive board's gaps collect at its
// highest angles.
void drawLayout9(SlotWalk& walk) {
    constexpr int ringSlots = 10;
    constexpr double degreesPerSlot = 36.0;
    // Drawn once before the loop, so the whole ring moves down together.
    const int dy = walk.between(walk.wholeHeight(0.05), walk.wholeHeight(0.23));
    const double levelTenRadius = 0.4 * walk.visibleWidth();
    for (int k = 1; k <= ringSlots; ++k) {
        if (!walk.drawsNextSlot()) continue;
        // Drawn in its own statement because C++ leaves the order in which call arguments are
        // evaluated open.
        const int factor = walk.between(50, 60);
        // The count already includes this slot, so the first one drawn stands at 36 degrees. If
        // slots 1 and 2 are skipped, slot 3 takes that place.
        const double levelTenTheta = walk.drawnCount() * degreesPerSlot * std::numbers::pi / 180.0;
        // dy is already in units, so it is added outside walk.y. Both axes use the same radius, a
        // share of the width, which keeps the ring round.
        walk.place(walk.x(0.5) + levelTenRadius * std::cos(levelTenTheta),
                   walk.y(0.45) + levelTenRadius * std::sin(levelTenTheta) + dy, mediumScale, walk.plusOnOne(factor),
                   pulse);
    }
}

}  // namespace game::arenaA
