// Layouts 7 to 12: from here on every layout has a revive variant.
#include <cmath>
#include <numbers>

#include "game/play/arenaA/LayoutDrawers.h"
#include "game/play/arenaA/LayoutGeometry.h"

namespace game::arenaA {

void drawLayout7(SlotWalk& walk) {
    const int yr = walk.between(11, 41);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (!walk.drawsNextSlot()) continue;
            walk.place(walk.x(threeColumnsLeft + threeColumnsStep * (c - 1)), spacedRowY(walk, yr, r), largeScale,
                       walk.plusOnOne(60), bob);
        }
    }
    for (const double sideX : {0.15, 0.85}) {
        if (!walk.drawsNextSlot()) continue;
        walk.place(walk.x(sideX), betweenRowsY(walk, yr), largeScale, walk.minusOnOne(58), bob);
    }
}

void drawLayout8(SlotWalk& walk) {
    const int yr = walk.between(11, 35);
    const int xr = walk.between(13, 28);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (!walk.drawsNextSlot()) continue;
            walk.place(walk.x(0.3 * (c - 1) + hundredths(xr)), walk.y(hundredths(yr) + 0.18 * r + 0.02 * (r - 1)),
                       largeScale, walk.minusOnOne(56), dropIn);
        }
    }
}

// The ring is filled by drawn count, so a revive board's gaps collect at its
// highest angles.
void drawLayout9(SlotWalk& walk) {
    constexpr int ringSlots = 10;
    constexpr double degreesPerSlot = 36.0;
    const int dy = walk.between(walk.wholeHeight(0.05), walk.wholeHeight(0.23));
    const double levelTenRadius = 0.4 * walk.visibleWidth();
    for (int k = 1; k <= ringSlots; ++k) {
        if (!walk.drawsNextSlot()) continue;
        const int factor = walk.between(50, 60);
        const double levelTenTheta = walk.drawnCount() * degreesPerSlot * std::numbers::pi / 180.0;
        walk.place(walk.x(0.5) + levelTenRadius * std::cos(levelTenTheta),
                   walk.y(0.45) + levelTenRadius * std::sin(levelTenTheta) + dy, mediumScale, walk.plusOnOne(factor),
                   pulse);
    }
}

void drawLayout10(SlotWalk& walk) {
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const bool upperRow = r <= 2;
            const bool lowerRow = r >= 4;
            const bool inMask = (upperRow && c % 2 == 0) || (lowerRow && c % 2 == 1) || r == 3;
            if (!inMask || !walk.drawsNextSlot()) continue;
            const Turning turning{54, upperRow ? -360.0 : 360.0};
            walk.place(walk.x(0.12 + 0.26 * (c - 1)), walk.y(0.15 + 0.14 * r + 0.015 * (r - 1)), mediumScale,
                       turning, r == 3 ? pulseAndSway : pulseAndBob);
        }
    }
}

void drawLayout11(SlotWalk& walk) {
    for (int c = 1; c <= 4; ++c) {
        if (!walk.drawsNextSlot()) continue;
        const int factor = walk.between(50, 70);
        walk.place(walk.x(0.1 + 0.26 * (c - 1)), walk.y(0.28), largeScale, walk.plusOnOne(factor), blink);
    }
    for (int j = 1; j <= 2; ++j) {
        if (!walk.drawsNextSlot()) continue;
        walk.place(walk.x(0.1), walk.y(0.28 + 0.15 * j), largeScale, noTurning, blink);
    }
    for (int j = 1; j <= 2; ++j) {
        if (!walk.drawsNextSlot()) continue;
        walk.place(walk.x(0.88), walk.y(0.43 + 0.15 * j), largeScale, noTurning, blink);
    }
    for (int c = 1; c <= 4; ++c) {
        if (!walk.drawsNextSlot()) continue;
        const int factor = walk.between(50, 80);
        walk.place(walk.x(0.1 + 0.26 * (c - 1)), walk.y(0.88), largeScale, walk.plusOnOne(factor), blink);
    }
}

void drawLayout12(SlotWalk& walk) {
    constexpr Turning oddRowTurning{54, -360};
    constexpr Turning evenRowTurning{50, 360};
    for (int r = 1; r <= 5; ++r) {
        const bool oddRow = r % 2 == 1;
        for (int c = 1; c <= (oddRow ? 3 : 2); ++c) {
            if (!walk.drawsNextSlot()) continue;
            if (oddRow) {
                walk.place(walk.x(0.1 + 0.38 * (c - 1)), walk.y(0.26 + 0.16 * (r - 1)), largeScale, oddRowTurning,
                           pulseAndSway);
            } else {
                walk.place(walk.x(0.3 + 0.4 * (c - 1)), walk.y(0.42 + 0.16 * (r - 2)), largeScale, evenRowTurning,
                           bob);
            }
        }
    }
}

}  // namespace game::arenaA
