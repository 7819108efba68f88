#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace game::arenaB {

// A slot's turn: always one way, or drawn per slot (random 1..2, 1 gives -360).
enum class Spin { plus, minus, coin };

enum class OffsetUnit { contentWidth, contentHeight, ownX };

// A move or shake distance: a fraction of the content width or height, or
// of the slot's own x.
struct Offset {
    OffsetUnit unit;
    double amount;
};

constexpr Offset cw(double fraction) { return {OffsetUnit::contentWidth, fraction}; }
constexpr Offset ch(double fraction) { return {OffsetUnit::contentHeight, fraction}; }
constexpr Offset ofOwnX(double fraction) { return {OffsetUnit::ownX, fraction}; }

// A home position: a point at fractions of the visible area, plus content
// units down, plus a point on a circle around it.
struct Where {
    double x;
    double y;
    double yUnits;
    double radius;         // a fraction of the visible width, or of the height
    bool radiusOfHeight;
    double angle;          // degrees, 90 straight below the centre
    bool liftsWithBoard;   // y also takes the board's drawn lift
};

constexpr Where at(double x, double y) { return {x, y, 0.0, 0.0, false, 0.0, false}; }

// The grid G: five columns and five rows.
constexpr double gridX(int column) { return 0.08 + 0.21 * (column - 1); }
constexpr double gridY(int row) { return 0.15 + 0.13 * row + 0.027 * (row - 1); }
constexpr Where cell(int row, int column) { return at(gridX(column), gridY(row)); }

struct Slot {
    Where where;
    Spin spin;
    int animation;
    std::optional<bool> majorEmoji{};
    std::optional<Offset> xMoveNext{};
    std::optional<Offset> yMoveNext{};
    std::optional<Offset> xShake{};
    std::optional<Offset> yShake{};
    std::optional<double> shrinkFactor{};
    double rotationTimeFactor = 0.0;  // 0: the layout's

    constexpr Slot major(bool value) const {
        Slot slot = *this;
        slot.majorEmoji = value;
        return slot;
    }
    constexpr Slot move(Offset x, Offset y) const {
        Slot slot = *this;
        slot.xMoveNext = x;
        slot.yMoveNext = y;
        return slot;
    }
    constexpr Slot moveX(Offset x) const {
        Slot slot = *this;
        slot.xMoveNext = x;
        return slot;
    }
    constexpr Slot moveY(Offset y) const {
        Slot slot = *this;
        slot.yMoveNext = y;
        return slot;
    }
    constexpr Slot shakeY(Offset y) const {
        Slot slot = *this;
        slot.yShake = y;
        return slot;
    }
    constexpr Slot shrink(double scale) const {
        Slot slot = *this;
        slot.shrinkFactor = scale;
        return slot;
    }
    constexpr Slot turning(double factor) const {
        Slot slot = *this;
        slot.rotationTimeFactor = factor;
        return slot;
    }
};

// One layout of arena B's catalogue. A layout with a second form draws
// random 1..2 on each board, 2 choosing it; both forms have as many slots.
struct Layout {
    int tableSize;  // one more than its slots
    double scale;
    double rotationTimeFactor;
    std::span<const Slot> form;
    std::span<const Slot> secondForm;
    bool liftsBoard;  // a drawn lift lowers the whole figure
    // Above 0: a revive board draws random 1..2, and 2 walks the slots from
    // this index on first, then the ones before it.
    std::size_t reviveSplit;

    int slots() const { return static_cast<int>(form.size()); }
};

inline constexpr int layoutCount = 15;

// Layouts 1 to 15 at indexes 0 to 14, as levels 1 to 15 of the full arena play them.
extern const std::array<Layout, layoutCount> layouts;

}  // namespace game::arenaB
