#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "firstGamePlay" sprite sheet and its "@2x" twin.
const engine::SheetInfo& firstGamePlaySheet();
const engine::SheetInfo& firstGamePlaySheet2x();

}  // namespace game
