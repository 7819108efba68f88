#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/play/EmojiPlacement.h"

namespace game {

struct Turning {
    double factor;  // one turn lasts 100 x factor ms
    double angle;   // degrees per turn
};

inline constexpr Turning noTurning{0.0, 0.0};

// Walks one board's slots in layout order. A layout asks before each slot
// whether it is drawn and, only then, draws that slot's own random values
// and places it. A normal board draws every slot; a revive board may leave
// up to skipsAllowed slots empty, each with a chance of 3 in 4.
class SlotWalk final {
public:
    SlotWalk(const LayoutArea& area, engine::Random& random, int skipsAllowed);
    SlotWalk(const SlotWalk&) = delete;
    SlotWalk& operator=(const SlotWalk&) = delete;

    bool drawsNextSlot();
    // Drawn slots so far; the slot being placed takes this as its pos.
    int drawnCount() const { return drawn; }
    void place(double x, double y, double scale, Turning turning, int effect);
    // A full record; its pos is set to the drawn count.
    void place(EmojiPlacement placement);
    std::vector<EmojiPlacement> takeSlots() { return std::move(slots); }

    int between(int low, int high) { return random.between(low, high); }
    int coin() { return random.between(1, 2); }
    Turning plusOnOne(double factor) { return {factor, coin() == 1 ? 360.0 : -360.0}; }
    Turning minusOnOne(double factor) { return {factor, coin() == 1 ? -360.0 : 360.0}; }

    // Positions at a fraction of the visible area.
    double x(double fraction) const { return area.originX + fraction * area.visibleWidth; }
    double y(double fraction) const { return area.originY + fraction * area.visibleHeight; }
    double contentX(double fraction) const { return fraction * area.contentWidth; }
    double visibleWidth() const { return area.visibleWidth; }
    double visibleHeight() const { return area.visibleHeight; }
    // A random bound given as a fraction of the visible width or height
    // counts in whole content units.
    int wholeWidth(double fraction) const;
    int wholeHeight(double fraction) const;
    int wholeContentHeight(double fraction) const;

private:
    const LayoutArea& area;
    engine::Random& random;
    int skipsLeft;
    int drawn = 0;
    std::vector<EmojiPlacement> slots;
};

}  // namespace game
