/*
 * Plays a slot list through a SlotWalk. walkSlots draws the board-wide shifts once, then for each
 * slot asks whether it is drawn, draws its turn and places it at its home plus the shifts. The
 * order of the random draws is part of the result: changing it gives other boards from the same
 * random sequence.
 */
#include "game/play/arenaA/ArenaALayout.h"

#include "game/play/arenaA/LayoutGeometry.h"

namespace game::arenaA {
namespace {

int drawShift(const Shift& shift, SlotWalk& walk, bool isVertical) {
    switch (shift.unit) {
    case ShiftUnit::wholeUnits:
        return isVertical ? walk.between(walk.wholeHeight(shift.low), walk.wholeHeight(shift.high))
                          : walk.between(walk.wholeWidth(shift.low), walk.wholeWidth(shift.high));
    case ShiftUnit::hundredths: return walk.between(static_cast<int>(shift.low), static_cast<int>(shift.high));
    case ShiftUnit::none: break;
    }
    return 0;
}

// A shift in hundredths moves the fraction; one in whole units moves the point.
double shiftedX(const SlotWalk& walk, double fraction, const Shift& shift, int drawn) {
    // A draw of 3 takes a fraction of 0.5 to 0.53 in hundredths, but adds 3 content units to the
    // point in whole units.
    return shift.unit == ShiftUnit::hundredths ? walk.x(fraction + hundredths(drawn)) : walk.x(fraction) + drawn;
}

double shiftedY(const SlotWalk& walk, double fraction, const Shift& shift, int drawn) {
    return shift.unit == ShiftUnit::hundredths ? walk.y(fraction + hundredths(drawn)) : walk.y(fraction) + drawn;
}

Turning drawTurning(const Turn& turn, SlotWalk& walk) {
    switch (turn.draw) {
    case TurnDraw::fixed: return {turn.factor, turn.angle};
    // The stored angle has its own sign, so minusOnOne's -360 turns to +360 when the coin shows 2.
    case TurnDraw::coin: return {turn.factor, walk.coin() == 1 ? turn.angle : -turn.angle};
    case TurnDraw::factorThenCoin: {
        // Drawn in its own statement to keep the factor ahead of the coin.
        const int factor = walk.between(static_cast<int>(turn.factor), static_cast<int>(turn.factorHigh));
        return {static_cast<double>(factor), walk.coin() == 1 ? turn.angle : -turn.angle};
    }
    }
    return {turn.factor, turn.angle};
}

}  // namespace

void walkSlots(const SlotLayout& layout, SlotWalk& walk) {
    const int dy = drawShift(layout.dy, walk, true);
    const int dx = drawShift(layout.dx, walk, false);
    for (const Slot& slot : layout.slots) {
        // A skipped slot draws no turn, so it uses up no random values beyond the skip test.
        if (!walk.drawsNextSlot()) continue;
        const Turning turning = drawTurning(slot.turn, walk);
        walk.place(shiftedX(walk, slot.x, layout.dx, dx), shiftedY(walk, slot.y, layout.dy, dy), slot.scale, turning,
                   slot.effect);
    }
}

}  // namespace game::arenaA
