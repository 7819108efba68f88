#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "settingsButton" sprite sheet and its "@2x" twin.
const engine::SheetInfo& settingsButtonSheet();
const engine::SheetInfo& settingsButtonSheet2x();

}  // namespace game
