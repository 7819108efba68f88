#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "star" sprite sheet and its "@2x" twin.
const engine::SheetInfo& starSheet();
const engine::SheetInfo& starSheet2x();

}  // namespace game
