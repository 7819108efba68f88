#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// Emoji 147 to 194, frame k showing emoji 146 + k.
const engine::SheetInfo& emoji4Sheet();
// The same frames in "emoji-4@2x", at twice the scale.
const engine::SheetInfo& emoji4Sheet2x();

}  // namespace game
