/*
 * Walks a board's slots in order, skipping some while an allowance lasts and collecting those
 * placed. drawsNextSlot has to come before each place, which files the slot under the count just
 * raised.
 */
#include "game/play/arenaA/SlotWalk.h"

#include <cmath>

namespace game::arenaA {
namespace {

// Keeps a product such as 0.3 x 670 from landing just below its whole value.
constexpr double roundingSlack = 1e-9;

int wholePart(double value) { return static_cast<int>(std::floor(value + roundingSlack)); }

}  // namespace

SlotWalk::SlotWalk(const LayoutArea& area, engine::Random& random, int skipsAllowed)
    : area(area), random(random), skipsLeft(skipsAllowed) {}

bool SlotWalk::drawsNextSlot() {
    // Once the allowance is spent, no random number is drawn here. Until then a slot is skipped
    // three times in four.
    if (skipsLeft >= 1 && random.between(1, 4) <= 3) {
        --skipsLeft;
        return false;
    }
    ++drawn;
    return true;
}

void SlotWalk::place(double slotX, double slotY, double scale, Turning turning, int effect) {
    slots.push_back({slotX, slotY, scale, scale, drawn, turning.factor, turning.angle, effect});
}

int SlotWalk::wholeWidth(double fraction) const { return wholePart(fraction * area.visibleWidth); }
int SlotWalk::wholeHeight(double fraction) const { return wholePart(fraction * area.visibleHeight); }

}  // namespace game::arenaA
