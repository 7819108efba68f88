#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "playScreenExtras" sprite sheet and its "@2x" twin.
const engine::SheetInfo& playScreenExtrasSheet();
const engine::SheetInfo& playScreenExtrasSheet2x();

}  // namespace game
