#pragma once

#include "tools/art/emoji/EmojiArt.h"

#include "engine/display/SheetInfo.h"

#include <string>

namespace emojiart {

// Measures every frame's art at both scales, packs the trimmed rectangles
// into the sheet's image size and rewrites the descriptor source
// `<directory>/Emoji<n>Sheet.cpp` with them; throws when they do not fit.
void writeLayout(EmojiArt& art, const engine::SheetInfo& sheet, int sheetNumber, const std::string& directory);

}  // namespace emojiart
