#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "overlayButtons" sprite sheet and its "@2x" twin.
const engine::SheetInfo& overlayButtonsSheet();
const engine::SheetInfo& overlayButtonsSheet2x();

}  // namespace game
