#pragma once

#include "engine/display/SheetInfo.h"
#include "tools/art/screens/FrameArt.h"
#include "tools/art/screens/Surface.h"

namespace screenart {

// Draws every frame of a 1x descriptor into its rectangle, at `scale`
// times the 1x size, each from its vector drawing.
SurfacePtr paintSheet(const engine::SheetInfo& sheet, int scale, const ArtTools& tools);

}  // namespace screenart
