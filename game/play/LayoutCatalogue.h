#pragma once

#include "engine/core/Random.h"
#include "engine/display/Color.h"
#include "game/play/EmojiPlacement.h"

#include <optional>
#include <vector>

namespace game {

// What one layout carries wherever it is played.
struct LayoutFacts {
    int tableSize;  // a full board draws tableSize - 1 emoji, one per slot
    int slots;
    int lifeGems;  // paid on normal boards only
    bool hasReviveBoard;
};

// An arena's numbered layouts: their facts, their discs and their boards,
// one row of functions per arena.
struct LayoutCatalogue {
    LayoutFacts (*facts)(int layout);
    // The second color each disc's gradient takes when a board of the layout
    // is dealt; none leaves the disc as the board before painted it.
    std::optional<engine::Color> (*farDisc)(int layout, bool nightMode);
    std::optional<engine::Color> (*nearDisc)(int layout, bool nightMode);
    // Slot k of the normal board shows entry k of the board's numbers.
    std::vector<EmojiPlacement> (*normalBoard)(int layout, const LayoutArea& area, engine::Random& random);
    // Only the drawn slots, numbered 1..D in walk order.
    std::vector<EmojiPlacement> (*reviveBoard)(int layout, const LayoutArea& area, engine::Random& random,
                                               int emojiLeft);
};

}  // namespace game
