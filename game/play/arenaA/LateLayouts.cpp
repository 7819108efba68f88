// Layouts 13 to 19: the large boards at medium or small scale.
#include <array>
#include <cmath>
#include <numbers>

#include "game/play/arenaA/LayoutDrawers.h"
#include "game/play/arenaA/LayoutGeometry.h"

namespace game::arenaA {
namespace {

double sineOfDegrees(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

// Rows of three, shifted two columns right on the odd rows.
constexpr auto zigzag = [] {
    std::array<Slot, 15> slots{};
    std::size_t k = 0;
    for (int r = 1; r <= 5; ++r) {
        const bool oddRow = r % 2 == 1;
        const int firstColumn = oddRow ? 3 : 1;
        for (int c = firstColumn; c < firstColumn + 3; ++c)
            slots[k++] = {0.1 + 0.2 * (c - 1), 0.31 + 0.15 * (r - 1), mediumScale, fixedTurn(52, oddRow ? -360 : 360),
                          oddRow ? pulseAndBob : pulseAndSway};
    }
    return slots;
}();

// Four 2 x 2 blocks: block 1 upper left, 2 upper right, 3 lower left, 4
// lower right, each a little out of line with its neighbour. A revive walk's
// skip allowance runs on across the blocks.
constexpr int blockXr = 12;
constexpr int blockYr = 14;
constexpr std::array<double, 4> blockRightShift{0.0, 0.54, 0.0, 0.54};
constexpr std::array<double, 4> blockDownShift{0.1, 0.0, 0.48, 0.4};
constexpr auto blocks = [] {
    std::array<Slot, 16> slots{};
    std::size_t k = 0;
    for (std::size_t block = 0; block < 4; ++block)
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c)
                slots[k++] = {0.24 * (c - 1) + hundredths(blockXr) + blockRightShift[block],
                              blockYr * 0.012 + 0.12 * r + 0.015 * (r - 1) + blockDownShift[block], mediumScale,
                              plusOnOne(52), pulse};
    return slots;
}();

constexpr int gridXr = 12;
constexpr int gridYr = 15;
constexpr auto fourColumns = grid<5, 4>([](int r, int c) {
    return Slot{hundredths(gridXr) + 0.26 * (c - 1), hundredths(gridYr) + 0.14 * r + 0.02 * (r - 1), largeScale,
                drawnPlusOnOne(50, 80), pulse};
});

constexpr auto fiveColumns = grid<5, 5>([](int r, int c) {
    return Slot{0.08 + 0.21 * (c - 1), hundredths(gridYr) + 0.13 * r + 0.027 * (r - 1), smallScale, drawnPlusOnOne(50, 58),
                blink};
});

}  // namespace

constinit const SlotLayout layout14{{}, {}, zigzag};
constinit const SlotLayout layout16{{}, {}, blocks};
constinit const SlotLayout layout18{{}, {}, fourColumns};
constinit const SlotLayout layout19{{}, {}, fiveColumns};

// Rows along a sine wave of the slot's x, which way drawn per board.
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

// Each slot's coin picks both its way round and its motion.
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

}  // namespace game::arenaA
