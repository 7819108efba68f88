/*
 * Holds the fixed facts of arena A's layouts in one constant table, looked up by layout number.
 */
#include "game/play/arenaA/ArenaALevel.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum DiscColor;

// Row order is layout order. Each tableSize must stay one above slots, because the number draw
// returns one fewer than the size. Revive variants begin at the seventh row, and the first row
// leaves both discs as they are.
constexpr std::array<ArenaALevel, arenaALayoutCount> levels{{
    {3, 2, unchanged, unchanged, 0, false},
    {4, 3, unchanged, teal, 0, false},
    {5, 4, teal, lilac, 1, false},
    {6, 5, lilac, teal, 1, false},
    {7, 6, teal, lilac, 1, false},
    {8, 7, lilac, teal, 1, false},
    {9, 8, teal, lilac, 1, true},
    {10, 9, lilac, teal, 1, true},
    {11, 10, teal, lilac, 1, true},
    {13, 12, lilac, teal, 1, true},
    {13, 12, teal, lilac, 1, true},
    {14, 13, lilac, teal, 2, true},
    {16, 15, teal, lilac, 2, true},
    {16, 15, lilac, teal, 2, true},
    {16, 15, teal, lilac, 2, true},
    {17, 16, lilac, teal, 2, true},
    {17, 16, teal, lilac, 2, true},
    {21, 20, lilac, teal, 2, true},
    {26, 25, teal, lilac, 2, true},
}};

}  // namespace

const ArenaALevel& arenaALevel(int layout) {
    return levels[static_cast<std::size_t>(std::clamp(layout, 1, arenaALayoutCount) - 1)];
}

}  // namespace game
