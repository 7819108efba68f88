#pragma once

#include "engine/display/SheetInfo.h"

#include <span>
#include <string>

namespace emojiart {

// Cuts every frame out of the sheet images in `imageDirectory` by its
// descriptor and lays all of them out in number order on one picture, each
// in its untrimmed box, so missing, clipped or dull art shows at a glance.
void writeContactSheet(std::span<const engine::SheetInfo* const> sheets, int scale, const std::string& imageDirectory,
                       const std::string& path);

}  // namespace emojiart
