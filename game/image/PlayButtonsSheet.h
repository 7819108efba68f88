#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "playButtons" sprite sheet and its "@2x" twin.
const engine::SheetInfo& playButtonsSheet();
const engine::SheetInfo& playButtonsSheet2x();

}  // namespace game
