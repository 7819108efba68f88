#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "congratScreen" sprite sheet and its "@2x" twin.
const engine::SheetInfo& congratScreenSheet();
const engine::SheetInfo& congratScreenSheet2x();

}  // namespace game
