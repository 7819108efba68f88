#pragma once

#include "tools/art/emoji/EmojiArt.h"

#include "engine/display/SheetInfo.h"

#include <string>
#include <string_view>

namespace emojiart {

// The frameIndex name of a frame number; throws when no name has it.
std::string_view frameName(const engine::SheetInfo& sheet, int frame);

// Draws every frame of a descriptor (a 1x one at scale 1, its twin at scale
// 2) into its rectangle and saves the sheet as `path`.
void renderSheet(EmojiArt& art, const engine::SheetInfo& sheet, int scale, const std::string& path);

}  // namespace emojiart
