#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "developedBySplash" sprite sheet and its "@2x" twin.
const engine::SheetInfo& developedBySplashSheet();
const engine::SheetInfo& developedBySplashSheet2x();

}  // namespace game
