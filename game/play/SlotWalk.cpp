/*
 * Decides slot by slot whether a board's next place is filled, and collects the filled ones.
 * drawsNextSlot must come before place, because it advances the count that place stores as pos.
 */
#include "game/play/SlotWalk.h"

#include <cmath>

namespace game {
namespace {

// Keeps a product such as 0.3 x 670 from landing just below its whole value.
constexpr double roundingSlack = 1e-9;

// Floors rather than truncates, so negative values go down: -2.5 gives -3, not -2.
int wholePart(double value) { return static_cast<int>(std::floor(value + roundingSlack)); }

}  // namespace

SlotWalk::SlotWalk(const LayoutArea& area, engine::Random& random, int skipsAllowed)
    : area(area), random(random), skipsLeft(skipsAllowed) {}

bool SlotWalk::drawsNextSlot() {
    // The allowance is tested first, so once it is used up, or on a normal board, no random value
    // is consumed.
    if (skipsLeft >= 1 && random.between(1, 4) <= 3) {
        --skipsLeft;
        return false;
    }
    ++drawn;
    return true;
}

void SlotWalk::place(double slotX, double slotY, double scale, Turning turning, int effect) {
    EmojiPlacement placement;
    placement.x = slotX;
    placement.y = slotY;
    placement.xScale = placement.yScale = scale;
    placement.rotationTimeFactor = turning.factor;
    placement.rotationOrientationAngle = turning.angle;
    placement.animation = effect;
    place(placement);
}

void SlotWalk::place(EmojiPlacement placement) {
    // Overwrites whatever pos the caller set, which keeps the numbers free of gaps when slots are
    // skipped.
    placement.pos = drawn;
    slots.push_back(placement);
}

int SlotWalk::wholeWidth(double fraction) const { return wholePart(fraction * area.visibleWidth); }
int SlotWalk::wholeHeight(double fraction) const { return wholePart(fraction * area.visibleHeight); }
int SlotWalk::wholeContentHeight(double fraction) const { return wholePart(fraction * area.contentHeight); }

}  // namespace game
