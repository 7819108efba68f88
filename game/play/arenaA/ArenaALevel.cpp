#include "game/play/arenaA/ArenaALevel.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum DiscColour;

constexpr std::array<ArenaALevel, arenaALayoutCount> levels{{
    {3, 2, 10, unchanged, unchanged, 0, false},
    {4, 3, 10, unchanged, teal, 0, false},
    {5, 4, 15, teal, lilac, 1, false},
    {6, 5, 20, lilac, teal, 1, false},
    {7, 6, 25, teal, lilac, 1, false},
    {8, 7, 30, lilac, teal, 1, false},
    {9, 8, 35, teal, lilac, 1, true},
    {10, 9, 40, lilac, teal, 1, true},
    {11, 10, 45, teal, lilac, 1, true},
    {13, 12, 55, lilac, teal, 1, true},
    {13, 12, 55, teal, lilac, 1, true},
    {14, 13, 60, lilac, teal, 2, true},
    {16, 15, 70, teal, lilac, 2, true},
    {16, 15, 70, lilac, teal, 2, true},
    {16, 15, 70, teal, lilac, 2, true},
    {17, 16, 75, lilac, teal, 2, true},
    {17, 16, 75, teal, lilac, 2, true},
    {21, 20, 95, lilac, teal, 2, true},
    {26, 25, 120, teal, lilac, 2, true},
}};

}  // namespace

const ArenaALevel& arenaALevel(int layout) {
    return levels[static_cast<std::size_t>(std::clamp(layout, 1, arenaALayoutCount) - 1)];
}

}  // namespace game
