#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// Emoji 50 to 98, frame k showing emoji 49 + k.
const engine::SheetInfo& emoji2Sheet();
// The same frames in "emoji-2@2x", at twice the scale.
const engine::SheetInfo& emoji2Sheet2x();

}  // namespace game
