#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "mainMenu" sprite sheet and its "@2x" twin.
const engine::SheetInfo& mainMenuSheet();
const engine::SheetInfo& mainMenuSheet2x();

}  // namespace game
