#pragma once

#include <optional>
#include <vector>

namespace emojiart {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlace {
    int x = 0;
    int y = 0;
};

// Places every size inside a bin without overlap, keeping `gap` clear pixels
// between neighbours (not at the bin's edges); places come back in the order
// of `sizes`, or nothing when they do not all fit.
std::optional<std::vector<PackPlace>> packRects(const std::vector<PackSize>& sizes, PackSize bin, int gap);

}  // namespace emojiart
