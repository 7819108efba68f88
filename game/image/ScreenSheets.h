#pragma once

#include "engine/display/SheetInfo.h"

#include <span>

namespace game {

// The fourteen screen sheets in name order, and their "@2x" twins in the
// same order.
std::span<const engine::SheetInfo* const> screenSheets();
std::span<const engine::SheetInfo* const> screenSheetTwins();

}  // namespace game
