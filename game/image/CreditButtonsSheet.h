#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "creditButtons" sprite sheet and its "@2x" twin.
const engine::SheetInfo& creditButtonsSheet();
const engine::SheetInfo& creditButtonsSheet2x();

}  // namespace game
