#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// Emoji 195 to 240, frame k showing emoji 194 + k.
const engine::SheetInfo& emoji5Sheet();
// The same frames in "emoji-5@2x", at twice the scale.
const engine::SheetInfo& emoji5Sheet2x();

}  // namespace game
