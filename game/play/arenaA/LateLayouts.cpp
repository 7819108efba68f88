// Layouts 13 to 19: the large boards at medium or small scale.
#include <array>
#include <cmath>
#include <numbers>

#include "game/play/arenaA/LayoutDrawers.h"
#include "game/play/arenaA/LayoutGeometry.h"

namespace game::arenaA {
namespace {

double sineOfDegrees(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

// Layout 16's four 2 x 2 blocks: block 1 upper left, 2 upper right, 3 lower
// left, 4 lower right, each a little out of line with its neighbour.
constexpr int blockXr = 12;
constexpr int blockYr = 14;
constexpr std::array<double, 4> blockRightShift{0.0, 0.54, 0.0, 0.54};
constexpr std::array<double, 4> blockDownShift{0.1, 0.0, 0.48, 0.4};

// squareGridEmoji: the block's slots row by row, continuing the board's slot
// numbers. A revive walk's skip allowance runs on across the blocks.
void squareGridEmoji(SlotWalk& walk, int block) {
    const auto index = static_cast<std::size_t>(block - 1);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const double x = 0.24 * (c - 1) + hundredths(blockXr) + blockRightShift[index];
            const double y = blockYr * 0.012 + 0.12 * r + 0.015 * (r - 1) + blockDownShift[index];
            walk.place(walk.x(x), walk.y(y), mediumScale, walk.plusOnOne(52), pulse);
        }
    }
}

}  // namespace

void drawLayout13(SlotWalk& walk) {
    const double d = walk.coin() == 2 ? 1.0 : -1.0;
    const Turning turning{54, d * 360.0};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 5; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const double x = walk.x(0.11 + 0.2 * (c - 1));
            const double wave = 0.07 * sineOfDegrees(15.0 * d * x);
            walk.place(x, walk.y(0.36 + 0.23 * (r - 1) + wave), mediumScale, turning, pulseAndBob);
        }
    }
}

void drawLayout14(SlotWalk& walk) {
    constexpr Turning oddRowTurning{52, -360};
    constexpr Turning evenRowTurning{52, 360};
    for (int r = 1; r <= 5; ++r) {
        const bool oddRow = r % 2 == 1;
        const int firstColumn = oddRow ? 3 : 1;
        for (int c = firstColumn; c < firstColumn + 3; ++c) {
            if (!walk.drawsNextSlot()) continue;
            walk.place(walk.x(0.1 + 0.2 * (c - 1)), walk.y(0.31 + 0.15 * (r - 1)), mediumScale,
                       oddRow ? oddRowTurning : evenRowTurning, oddRow ? pulseAndBob : pulseAndSway);
        }
    }
}

// Its columns span the full content width; the wave's sine takes x / 100 in
// radians.
void drawLayout15(SlotWalk& walk) {
    const double d = walk.coin() == 2 ? 1.0 : -1.0;
    const Turning turning{52, d * 360.0};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 5; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const double x = walk.contentX(0.1 + 0.2 * (c - 1));
            const double wave = 0.1 * std::sin(d * x / 100.0);
            walk.place(x, walk.y(0.4 + 0.2 * (r - 1) + wave), mediumScale, turning, pulseAndSway);
        }
    }
}

void drawLayout16(SlotWalk& walk) {
    for (int block = 1; block <= 4; ++block) squareGridEmoji(walk, block);
}

void drawLayout17(SlotWalk& walk) {
    const int yr = walk.between(11, 26);
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const bool coinShowsOne = walk.coin() == 1;
            walk.place(walk.x(0.11 + 0.25 * (c - 1)), walk.y(hundredths(yr) + 0.15 * r + 0.005 * (r - 1)),
                       mediumScale, Turning{52, coinShowsOne ? 360.0 : -360.0},
                       coinShowsOne ? pulseAndSway : pulseAndBob);
        }
    }
}

void drawLayout18(SlotWalk& walk) {
    constexpr int xr = 12;
    constexpr int yr = 15;
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const int factor = walk.between(50, 80);
            walk.place(walk.x(hundredths(xr) + 0.26 * (c - 1)), walk.y(hundredths(yr) + 0.14 * r + 0.02 * (r - 1)),
                       largeScale, walk.plusOnOne(factor), pulse);
        }
    }
}

void drawLayout19(SlotWalk& walk) {
    constexpr int yr = 15;
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            if (!walk.drawsNextSlot()) continue;
            const int factor = walk.between(50, 58);
            walk.place(walk.x(0.08 + 0.21 * (c - 1)), walk.y(hundredths(yr) + 0.13 * r + 0.027 * (r - 1)),
                       smallScale, walk.plusOnOne(factor), blink);
        }
    }
}

}  // namespace game::arenaA
