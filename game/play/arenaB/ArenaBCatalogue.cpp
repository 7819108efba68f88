/*
 * Supplies arena B's boards through five functions gathered in one catalogue constant: they look
 * up a layout row and answer with its facts, its backdrop colours or its placed emojis. Normal and
 * revive boards share walkLayout, which draws the board-wide values and then turns each slot the
 * walk keeps into a placement. The random draws come from the one generator passed in, so their
 * order shapes the board: a draw added or moved changes what follows it.
 */
#include "game/play/arenaB/ArenaBScreens.h"

#include "game/play/SlotWalk.h"
#include "game/play/arenaB/ArenaBDiscColors.h"
#include "game/play/arenaB/ArenaBLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::arenaB {
namespace {

constexpr int lifeGemsPerBoard = 2;

// Layouts count from 1, the table from 0. A number out of range takes the nearest end: 0 gives
// layout 1 and 16 gives layout 15.
const Layout& layoutRow(int layout) {
    return layouts[static_cast<std::size_t>(std::clamp(layout, 1, layoutCount) - 1)];
}

double offsetValue(Offset offset, double ownX, const LayoutArea& area) {
    switch (offset.unit) {
    case OffsetUnit::contentWidth: return offset.amount * area.contentWidth;
    case OffsetUnit::contentHeight: return offset.amount * area.contentHeight;
    case OffsetUnit::ownX: return offset.amount * ownX;
    }
    // Reached only with a value outside the enum. Without a default case, a compiler can warn when
    // a new unit is not handled.
    return 0.0;
}

// A missing offset stays missing rather than turning into 0, so a placement can tell the two
// apart.
std::optional<double> offsetOf(const std::optional<Offset>& offset, double ownX, const LayoutArea& area) {
    if (!offset) return std::nullopt;
    return offsetValue(*offset, ownX, area);
}

EmojiPlacement placementOf(const Slot& slot, const Layout& layout, SlotWalk& walk, double lift,
                           const LayoutArea& area) {
    const Where& where = slot.where;
    // With radius 0 the slot stands on the point itself, whatever the angle.
    const double radius = where.radius * (where.radiusOfHeight ? area.visibleHeight : area.visibleWidth);
    const double angle = where.angle * std::numbers::pi / 180.0;
    EmojiPlacement placement;
    placement.x = walk.x(where.x) + radius * std::cos(angle);
    // yUnits and lift are already in units, so they are added after the fraction is converted. At
    // 90 degrees the sine is 1 and the whole radius goes downwards.
    placement.y = walk.y(where.y) + where.yUnits + (where.liftsWithBoard ? lift : 0.0) + radius * std::sin(angle);
    placement.xScale = placement.yScale = layout.scale;
    // A slot's own factor counts only above 0; otherwise the layout's applies.
    placement.rotationTimeFactor = slot.rotationTimeFactor > 0.0 ? slot.rotationTimeFactor : layout.rotationTimeFactor;
    switch (slot.spin) {
    case Spin::plus: placement.rotationOrientationAngle = 360.0; break;
    case Spin::minus: placement.rotationOrientationAngle = -360.0; break;
    // Only the drawn angle is used, so the factor passed in does not matter.
    case Spin::coin: placement.rotationOrientationAngle = walk.minusOnOne(0.0).angle; break;
    }
    placement.animation = slot.animation;
    placement.majorEmoji = slot.majorEmoji;
    placement.shrinkFactor = slot.shrinkFactor;
    // These need the final x, circle included. An ownX offset is a share of x even for the
    // vertical distances: 0.5 at x 200 gives 100.
    placement.xMoveNext = offsetOf(slot.xMoveNext, placement.x, area);
    placement.yMoveNext = offsetOf(slot.yMoveNext, placement.x, area);
    placement.xShake = offsetOf(slot.xShake, placement.x, area);
    placement.yShake = offsetOf(slot.yShake, placement.x, area);
    return placement;
}

// The board-wide draws first (form, lift, revive order), then the slots.
std::vector<EmojiPlacement> walkLayout(const Layout& layout, const LayoutArea& area, engine::Random& random,
                                       int skipsAllowed, bool isRevive) {
    SlotWalk walk(area, random, skipsAllowed);
    std::span<const Slot> slots = layout.form;
    // The test for an empty second form comes first, so a layout with one form uses up no random
    // number.
    if (!layout.secondForm.empty() && walk.between(1, 2) == 2) slots = layout.secondForm;
    double lift = 0.0;
    if (layout.liftsBoard) {
        // One lift serves the whole board, 5 to 23 hundredths of a height: the visible height on a
        // revive board, the content height on a normal one.
        lift = isRevive ? walk.between(walk.wholeHeight(0.05), walk.wholeHeight(0.23))
                        : walk.between(walk.wholeContentHeight(0.05), walk.wholeContentHeight(0.23));
    }
    // Pointers let the order change without touching the shared layout table.
    std::vector<const Slot*> order;
    for (const Slot& slot : slots) order.push_back(&slot);
    // With five slots and a split of 2 the walk goes 3, 4, 5, 1, 2, so other slots meet the skip
    // allowance first. The split must not exceed the number of slots.
    if (isRevive && layout.reviveSplit > 0 && walk.between(1, 2) == 2)
        std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(layout.reviveSplit), order.end());
    // The walk decides before the placement is worked out, so a skipped slot draws no coin for its
    // turn.
    for (const Slot* slot : order)
        if (walk.drawsNextSlot()) walk.place(placementOf(*slot, layout, walk, lift, area));
    return walk.takeSlots();
}

LayoutFacts factsOf(int layout) {
    const Layout& row = layoutRow(layout);
    return {row.tableSize, row.slots(), lifeGemsPerBoard, true};
}

// Layout 1 keeps the discs and layout 2 greens only the near one; from
// layout 3 on odd layouts turn the far disc green and the near one pink,
// even layouts the other way round.
std::optional<engine::Color> farDiscOf(int layout, bool nightMode) {
    // The number is used as it comes, without layoutRow's clamping. Layout 3 gives green here and
    // pink for the near disc.
    if (layout < 3) return std::nullopt;
    return layout % 2 == 1 ? arenaBGreen(nightMode) : arenaBPink(nightMode);
}

std::optional<engine::Color> nearDiscOf(int layout, bool nightMode) {
    if (layout < 2) return std::nullopt;
    return layout % 2 == 1 ? arenaBPink(nightMode) : arenaBGreen(nightMode);
}

// An allowance of 0 means that no slot is skipped.
std::vector<EmojiPlacement> normalBoardOf(int layout, const LayoutArea& area, engine::Random& random) {
    return walkLayout(layoutRow(layout), area, random, 0, false);
}

std::vector<EmojiPlacement> reviveBoardOf(int layout, const LayoutArea& area, engine::Random& random, int emojiLeft) {
    const Layout& row = layoutRow(layout);
    // Never fewer than one emoji: an empty revive board could not be played.
    const int kept = std::clamp(emojiLeft, 1, row.slots());
    // What is not kept becomes the skip allowance: of 10 slots, 4 emojis left allow 6 skips, 0
    // left allow 9, and 12 left allow none.
    return walkLayout(row, area, random, row.slots() - kept, true);
}

}  // namespace

engine::Color arenaBPink(bool nightMode) {
    return nightMode ? engine::Color{0.53, 0.05, 0.31} : engine::Color{0.97, 0.73, 0.82};
}

engine::Color arenaBGreen(bool nightMode) {
    return nightMode ? engine::Color{0.11, 0.37, 0.13} : engine::Color{0.86, 0.93, 0.78};
}

// farDiscOf and nearDiscOf have the same signature, so swapping them would still compile but
// exchange the discs' colours.
const LayoutCatalogue catalogue{factsOf, farDiscOf, nearDiscOf, normalBoardOf, reviveBoardOf};

}  // namespace game::arenaB
