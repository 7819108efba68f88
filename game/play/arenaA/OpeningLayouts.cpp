// Layouts 1 to 6: the small boards, which have no revive variant.
#include "game/play/arenaA/LayoutDrawers.h"
#include "game/play/arenaA/LayoutGeometry.h"

namespace game::arenaA {

void drawLayout1(SlotWalk& walk) {
    const int dy = walk.between(walk.wholeHeight(0.28), walk.wholeHeight(0.8));
    const int dx = walk.between(walk.wholeWidth(0.05), walk.wholeWidth(0.3));
    for (int c = 1; c <= 2; ++c) {
        if (!walk.drawsNextSlot()) continue;
        walk.place(walk.x(0.1 + 0.5 * (c - 1)) + dx, walk.y(0.0) + dy, largeScale, noTurning, pulseAndSway);
    }
}

void drawLayout2(SlotWalk& walk) {
    const int dy = walk.between(walk.wholeHeight(0.28), walk.wholeHeight(0.9));
    const int dx = walk.between(walk.wholeWidth(0.05), walk.wholeWidth(0.17));
    for (int c = 1; c <= 3; ++c) {
        if (!walk.drawsNextSlot()) continue;
        walk.place(walk.x(0.1 + 0.3 * (c - 1)) + dx, walk.y(0.0) + dy, largeScale, noTurning, sway);
    }
}

void drawLayout3(SlotWalk& walk) {
    const int yr = walk.between(11, 50);
    const int xr = walk.between(13, 51);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            if (!walk.drawsNextSlot()) continue;
            walk.place(walk.x(0.35 * (c - 1) + hundredths(xr)), walk.y(hundredths(yr) + 0.2 * r), largeScale,
                       noTurning, pulseAndBob);
        }
    }
}

void drawLayout4(SlotWalk& walk) {
    const int yr = walk.between(11, 41);
    const int xr = walk.between(13, 51);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            if (!walk.drawsNextSlot()) continue;
            walk.place(walk.x(0.4 * (c - 1) + hundredths(xr)), spacedRowY(walk, yr, r), largeScale,
                       walk.minusOnOne(55), dropIn);
        }
    }
    if (walk.drawsNextSlot()) {
        walk.place(walk.x(hundredths(xr) + 0.2), betweenRowsY(walk, yr), largeScale, noTurning, pulseAndSway);
    }
}

void drawLayout5(SlotWalk& walk) {
    const int yr = walk.between(11, 50);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const int factor = walk.between(50, 70);
            walk.place(walk.x(threeColumnsLeft + threeColumnsStep * (c - 1)), walk.y(hundredths(yr) + 0.2 * r),
                       largeScale, walk.plusOnOne(factor), sway);
        }
    }
}

void drawLayout6(SlotWalk& walk) {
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
        const int column = walk.between(1, 3);
        const int factor = walk.between(50, 60);
        walk.place(walk.x(threeColumnsLeft + threeColumnsStep * (column - 1)), betweenRowsY(walk, yr),
                   largeScale, walk.plusOnOne(factor), blink);
    }
}

}  // namespace game::arenaA
