#include "game/play/arenaA/ArenaACatalogue.h"

#include "game/play/arenaA/ArenaADiscColors.h"
#include "game/play/arenaA/ArenaALayouts.h"
#include "game/play/arenaA/ArenaALevel.h"

namespace game {
namespace {

std::optional<engine::Color> discChange(DiscColor color, bool nightMode) {
    if (color == DiscColor::unchanged) return std::nullopt;
    return discColor(color, nightMode);
}

}  // namespace

const ArenaACatalogue arenaACatalogue;

LayoutFacts ArenaACatalogue::facts(int layout) const {
    const ArenaALevel& level = arenaALevel(layout);
    return {level.tableSize, level.slots, level.lifeGems, level.hasReviveVariant};
}

std::optional<engine::Color> ArenaACatalogue::farDisc(int layout, bool nightMode) const {
    return discChange(arenaALevel(layout).farDisc, nightMode);
}

std::optional<engine::Color> ArenaACatalogue::nearDisc(int layout, bool nightMode) const {
    return discChange(arenaALevel(layout).nearDisc, nightMode);
}

std::vector<EmojiPlacement> ArenaACatalogue::normalBoard(int layout, const LayoutArea& area,
                                                         engine::Random& random) const {
    return layoutSlots(layout, area, random);
}

std::vector<EmojiPlacement> ArenaACatalogue::reviveBoard(int layout, const LayoutArea& area, engine::Random& random,
                                                         int emojiLeft) const {
    return reviveSlots(layout, area, random, emojiLeft);
}

}  // namespace game
