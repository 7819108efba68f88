#pragma once

#include "engine/core/JoinedArrays.h"
#include "game/play/SlotWalk.h"

#include <array>
#include <span>

namespace game::arenaA {

// A board-wide offset drawn before the slots: whole content units between
// two fractions of the visible height or width, or whole hundredths of the
// visible size between two numbers.
enum class ShiftUnit { none, wholeUnits, hundredths };

struct Shift {
    ShiftUnit unit = ShiftUnit::none;
    double low = 0.0;
    double high = 0.0;
};

constexpr Shift unitsBetween(double low, double high) { return {ShiftUnit::wholeUnits, low, high}; }
constexpr Shift hundredthsBetween(int low, int high) { return {ShiftUnit::hundredths, double(low), double(high)}; }

// How a slot turns: as it stands, or with its way drawn per slot by a coin
// (1 gives angle, 2 the other way), after its factor when that is drawn too.
enum class TurnDraw { fixed, coin, factorThenCoin };

struct Turn {
    TurnDraw draw = TurnDraw::fixed;
    double factor = 0.0;
    double factorHigh = 0.0;
    double angle = 0.0;
};

constexpr Turn fixedTurn(double factor, double angle) { return {TurnDraw::fixed, factor, factor, angle}; }
inline constexpr Turn noTurn = fixedTurn(0.0, 0.0);
constexpr Turn plusOnOne(double factor) { return {TurnDraw::coin, factor, factor, 360.0}; }
constexpr Turn minusOnOne(double factor) { return {TurnDraw::coin, factor, factor, -360.0}; }
constexpr Turn drawnPlusOnOne(int low, int high) { return {TurnDraw::factorThenCoin, double(low), double(high), 360.0}; }

// A slot's home at fractions of the visible area, before the board's shifts.
struct Slot {
    double x = 0.0;
    double y = 0.0;
    double scale = 0.0;
    Turn turn;
    int effect = 0;
};

// Rows by columns, row by row; slotAt takes the 1-based row and column.
template <int Rows, int Columns, typename SlotAt>
constexpr std::array<Slot, Rows * Columns> grid(SlotAt slotAt) {
    std::array<Slot, Rows * Columns> slots{};
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= Columns; ++c) slots[static_cast<std::size_t>((r - 1) * Columns + c - 1)] = slotAt(r, c);
    return slots;
}

using engine::join;

// A layout that is a list of slots: the vertical shift is drawn before the
// horizontal one, then each drawn slot draws its own turn.
struct SlotLayout {
    Shift dy;
    Shift dx;
    std::span<const Slot> slots;
};

void walkSlots(const SlotLayout& layout, SlotWalk& walk);

}  // namespace game::arenaA
