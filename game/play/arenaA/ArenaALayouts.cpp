#include "game/play/arenaA/ArenaALayouts.h"

#include <algorithm>
#include <array>

#include "game/play/arenaA/ArenaALevel.h"
#include "game/play/arenaA/LayoutDrawers.h"

namespace game {
namespace {

using LayoutDrawer = void (*)(SlotWalk&);

constexpr std::array<LayoutDrawer, arenaALayoutCount> drawers{
    arenaA::drawLayout1,  arenaA::drawLayout2,  arenaA::drawLayout3,  arenaA::drawLayout4,  arenaA::drawLayout5,
    arenaA::drawLayout6,  arenaA::drawLayout7,  arenaA::drawLayout8,  arenaA::drawLayout9,  arenaA::drawLayout10,
    arenaA::drawLayout11, arenaA::drawLayout12, arenaA::drawLayout13, arenaA::drawLayout14, arenaA::drawLayout15,
    arenaA::drawLayout16, arenaA::drawLayout17, arenaA::drawLayout18, arenaA::drawLayout19,
};

std::vector<EmojiPlacement> walkLayout(int layout, const LayoutArea& area, engine::Random& random, int skipsAllowed) {
    SlotWalk walk(area, random, skipsAllowed);
    drawers[static_cast<std::size_t>(std::clamp(layout, 1, arenaALayoutCount) - 1)](walk);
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
    return walkLayout(layout, area, random, level.slots - emojiLeft);
}

}  // namespace game
