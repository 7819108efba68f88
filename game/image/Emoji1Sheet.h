#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// Emoji 1 to 49, frame k showing emoji 0 + k.
const engine::SheetInfo& emoji1Sheet();
// The same frames in "emoji-1@2x", at twice the scale.
const engine::SheetInfo& emoji1Sheet2x();

}  // namespace game
