/*
 * Finds a layout by number and walks it into a list of placements. Normal and revive boards share
 * walkLayout and differ only in how many slots may be left empty, so a layout is described once
 * for both.
 */
#include "game/play/arenaA/ArenaALayouts.h"

#include <algorithm>
#include <variant>

#include "game/play/arenaA/ArenaALayout.h"
#include "game/play/arenaA/ArenaALevel.h"
#include "game/play/arenaA/LayoutDrawers.h"

namespace game {
namespace {

using arenaA::SlotLayout;
using LayoutFormula = void (*)(SlotWalk&);

// Most layouts are slot lists; the few whose places follow a formula keep
// their own function.
using LayoutEntry = std::variant<const SlotLayout*, LayoutFormula>;

// Position is the layout number less one, so the order here must match the rows of the level
// table.
const std::array<LayoutEntry, arenaALayoutCount> layouts{
    &arenaA::layout1,  &arenaA::layout2,  &arenaA::layout3,     &arenaA::layout4,  &arenaA::layout5,
    arenaA::drawLayout6, &arenaA::layout7, &arenaA::layout8,    arenaA::drawLayout9, &arenaA::layout10,
    &arenaA::layout11, &arenaA::layout12, arenaA::drawLayout13, &arenaA::layout14, arenaA::drawLayout15,
    &arenaA::layout16, arenaA::drawLayout17, &arenaA::layout18, &arenaA::layout19,
};

// std::visit picks the overload by what the entry holds; a new kind of entry needs an overload
// here to compile.
struct LayoutWalker {
    SlotWalk& walk;
    void operator()(const SlotLayout* layout) const { arenaA::walkSlots(*layout, walk); }
    void operator()(LayoutFormula formula) const { formula(walk); }
};

std::vector<EmojiPlacement> walkLayout(int layout, const LayoutArea& area, engine::Random& random, int skipsAllowed) {
    SlotWalk walk(area, random, skipsAllowed);
    // The clamp keeps the index inside the table: layout 0 plays layout 1, and 25 plays layout 19.
    std::visit(LayoutWalker{walk}, layouts[static_cast<std::size_t>(std::clamp(layout, 1, arenaALayoutCount) - 1)]);
    return walk.takeSlots();
}

}  // namespace

std::vector<EmojiPlacement> layoutSlots(int layout, const LayoutArea& area, engine::Random& random) {
    return walkLayout(layout, area, random, 0);
}

std::vector<EmojiPlacement> reviveSlots(int layout, const LayoutArea& area, engine::Random& random, int emojiTableFrom) {
    const ArenaALevel& level = arenaALevel(layout);
    if (!level.hasReviveVariant) return layoutSlots(layout, area, random);
    // Never fewer than one emoji: an empty revive board could not be played.
    const int emojiLeft = std::clamp(emojiTableFrom, 1, level.slots);
    // Layout 7 has 8 slots, so 3 emoji allow 5 skips and at least 3 are drawn. This relies on
    // level.slots matching the number of slots the layout walks.
    return walkLayout(layout, area, random, level.slots - emojiLeft);
}

}  // namespace game
