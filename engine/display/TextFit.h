#pragma once

#include "engine/display/DisplayList.h"

#include <string>

namespace engine {

// Sets a one-line text to `text` at `fontSize`, or at the largest smaller
// size at which it is no wider than `maxWidth`.
void setTextWithin(DisplayList& displayList, NodeHandle handle, const std::string& text, double fontSize,
                   double maxWidth);

}  // namespace engine
