#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// Emoji 99 to 146, frame k showing emoji 98 + k.
const engine::SheetInfo& emoji3Sheet();
// The same frames in "emoji-3@2x", at twice the scale.
const engine::SheetInfo& emoji3Sheet2x();

}  // namespace game
