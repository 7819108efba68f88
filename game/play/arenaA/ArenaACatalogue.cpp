/*
 * Gathers arena A's level table, disc colors and slot functions into one catalogue, so that code
 * dealing boards need not know the arena. The small functions here only adapt a level's row to the
 * catalogue's result types.
 */
#include "game/play/arenaA/ArenaAScreens.h"

#include "game/play/arenaA/ArenaADiscColors.h"
#include "game/play/arenaA/ArenaALayouts.h"
#include "game/play/arenaA/ArenaALevel.h"

namespace game::arenaA {
namespace {

LayoutFacts factsOf(int layout) {
    const ArenaALevel& level = arenaALevel(layout);
    return {level.tableSize, level.slots, level.lifeGems, level.hasReviveVariant};
}

std::optional<engine::Color> discChange(DiscColor color, bool nightMode) {
    // Must come before discColor, which asserts that the color is not unchanged.
    if (color == DiscColor::unchanged) return std::nullopt;
    return discColor(color, nightMode);
}

std::optional<engine::Color> farDiscOf(int layout, bool nightMode) {
    return discChange(arenaALevel(layout).farDisc, nightMode);
}

std::optional<engine::Color> nearDiscOf(int layout, bool nightMode) {
    return discChange(arenaALevel(layout).nearDisc, nightMode);
}

}  // namespace

const LayoutCatalogue catalogue{factsOf, farDiscOf, nearDiscOf, layoutSlots, reviveSlots};

}  // namespace game::arenaA
