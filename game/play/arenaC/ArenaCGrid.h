#pragma once

#include "game/play/EmojiPlacement.h"

namespace game::arenaC {

// Every arena C board is the same 5 by 5 grid.
inline constexpr int gridSide = 5;
inline constexpr int cellCount = gridSide * gridSide;
inline constexpr double cellScale = 0.7;

// Row and column from 1, counted from the top left.
struct Cell {
    int row;
    int column;
};

// Slot k (from 1) walks the grid row by row from the top, each row from the left.
constexpr Cell cellOfSlot(int slot) { return {(slot - 1) / gridSide + 1, (slot - 1) % gridSide + 1}; }

// Cells whose row plus column is even pulse at once and the others a little
// later, so the grid pulses as a checkerboard in two phases.
constexpr bool isMajorCell(Cell cell) { return (cell.row + cell.column) % 2 == 0; }

// A cell's home position in content units.
double cellX(Cell cell, const LayoutArea& area);
double cellY(Cell cell, const LayoutArea& area);

}  // namespace game::arenaC
