#pragma once

#include "engine/display/SheetInfo.h"

#include <span>

namespace game {

// The five emoji descriptors "emoji-1" to "emoji-5", in number order.
std::span<const engine::SheetInfo* const> emojiSheets();
// Their "@2x" twins, in the same order.
std::span<const engine::SheetInfo* const> emojiSheetTwins();

}  // namespace game
