#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "gameOverScreen" sprite sheet and its "@2x" twin.
const engine::SheetInfo& gameOverScreenSheet();
const engine::SheetInfo& gameOverScreenSheet2x();

}  // namespace game
