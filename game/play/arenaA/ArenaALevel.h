#pragma once

namespace game {

// The second color of a backdrop disc's gradient; unchanged leaves the disc
// as the previous board painted it.
enum class DiscColor { unchanged, teal, lilac };

// What one of arena A's 19 layouts carries wherever it is played.
struct ArenaALevel {
    int tableSize;  // a full board draws tableSize - 1 emoji, one per slot
    int slots;
    DiscColor farDisc;
    DiscColor nearDisc;
    int lifeGems;  // paid on normal boards only
    bool hasReviveVariant;
};

inline constexpr int arenaALayoutCount = 19;

// The row of layout 1..19; a number outside that range gives the nearest
// layout (below 1 layout 1, above 19 layout 19).
const ArenaALevel& arenaALevel(int layout);

}  // namespace game
