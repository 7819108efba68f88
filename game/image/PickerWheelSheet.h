#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "pickerWheel" sprite sheet and its "@2x" twin.
const engine::SheetInfo& pickerWheelSheet();
const engine::SheetInfo& pickerWheelSheet2x();

}  // namespace game
