/*
 * Lays arena C's grid as a list of emoji placements. Normal and revive boards share one walk over
 * the cells and differ in how many it may skip; the walk decides on each cell, and a skipped one
 * gets no placement.
 */
#include "game/play/arenaC/ArenaCBoard.h"

#include "game/play/SlotWalk.h"
#include "game/play/arenaC/ArenaCGrid.h"

#include <algorithm>

namespace game::arenaC {
namespace {

constexpr int pulse = 6;

std::vector<EmojiPlacement> walkGrid(const LayoutArea& area, engine::Random& random, int skipsAllowed) {
    SlotWalk walk(area, random, skipsAllowed);
    for (int slot = 1; slot <= cellCount; ++slot) {
        if (!walk.drawsNextSlot()) continue;
        const Cell cell = cellOfSlot(slot);
        EmojiPlacement placement;
        placement.x = cellX(cell, area);
        placement.y = cellY(cell, area);
        placement.xScale = placement.yScale = cellScale;
        const Turning turning = walk.plusOnOne(walk.between(50, 58));
        placement.rotationTimeFactor = turning.factor;
        placement.rotationOrientationAngle = turning.angle;
        placement.animation = pulse;
        placement.majorEmoji = isMajorCell(cell);
        walk.place(placement);
    }
    return walk.takeSlots();
}

}  // namespace

std::vector<EmojiPlacement> normalBoardSlots(const LayoutArea& area, engine::Random& random) {
    return walkGrid(area, random, 0);
}

std::vector<EmojiPlacement> reviveBoardSlots(const LayoutArea& area, engine::Random& random, int emojiLeft) {
    // The clamp keeps the allowance between 0 and 24: 4 emoji left allow 21 skips, 0 counts as 1
    // and allows 24, and 40 counts as 25 and allows none.
    return walkGrid(area, random, cellCount - std::clamp(emojiLeft, 1, cellCount));
}

}  // namespace game::arenaC
