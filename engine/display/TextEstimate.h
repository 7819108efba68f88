#pragma once

#include "engine/display/TextStyle.h"

namespace engine {

// A text's size without fonts, for runs with no renderer: an average glyph
// advance per character (a whole em for CJK), wrapped lines counted from it;
// the ink taken as the whole box.
TextMeasurer::Size estimateTextSize(const TextStyle& style);

}  // namespace engine
