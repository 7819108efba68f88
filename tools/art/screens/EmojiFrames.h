#pragma once

#include "tools/art/screens/FrameArt.h"

#include <optional>
#include <string_view>

namespace screenart {

// Emoji frames are named by their code point in lower-case hex; other
// names give nothing.
std::optional<char32_t> codePointOf(std::string_view frameName);

// Draws an emoji fitted into the box, or a plain smiling face when the
// emoji font is missing or lacks it.
void drawEmoji(cairo_t* cr, const ArtTools& tools, char32_t codePoint, double x, double y, double w, double h);

}  // namespace screenart
