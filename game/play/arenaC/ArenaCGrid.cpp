#include "game/play/arenaC/ArenaCGrid.h"

namespace game::arenaC {
namespace {

// The grid's top edge, in hundredths of the visible height.
constexpr int gridTop = 15;

}  // namespace

double cellX(Cell cell, const LayoutArea& area) {
    return area.originX + (0.08 + 0.21 * (cell.column - 1)) * area.visibleWidth;
}

double cellY(Cell cell, const LayoutArea& area) {
    return area.originY + (gridTop / 100.0 + 0.13 * cell.row + 0.027 * (cell.row - 1)) * area.visibleHeight;
}

}  // namespace game::arenaC
