#pragma once

#include "game/play/SlotWalk.h"

namespace game::arenaA {

inline constexpr double largeScale = 0.83;
inline constexpr double mediumScale = 0.78;
inline constexpr double smallScale = 0.7;

// Arena A's motion kinds, as the layouts name them.
enum EffectKind : int { dropIn = 0, pulseAndSway = 1, sway = 2, pulseAndBob = 3, bob = 4, blink = 5, pulse = 6 };

// Layouts 5 to 7 share their three columns.
inline constexpr double threeColumnsLeft = 0.15;
inline constexpr double threeColumnsStep = 0.35;

// Board-wide offsets are drawn as whole hundredths of the visible size.
constexpr double hundredths(int value) { return value / 100.0; }

// Two rows 0.3 H apart with room for a slot between them (layouts 4, 6, 7),
// below the board's drawn shift.
constexpr double spacedRow(int row) { return 0.2 * row + 0.1 * (row - 1); }
inline constexpr double betweenRows = 0.35;

inline double spacedRowY(const SlotWalk& walk, int yr, int row) {
    return walk.y(hundredths(yr) + 0.2 * row + 0.1 * (row - 1));
}

// The height halfway between those two rows.
inline double betweenRowsY(const SlotWalk& walk, int yr) { return walk.y(hundredths(yr) + 0.35); }

}  // namespace game::arenaA
