#pragma once

#include "engine/display/SheetInfo.h"
#include "tools/art/screens/Surface.h"

#include <span>

namespace screenart {

struct PaintedSheet {
    const engine::SheetInfo* info;
    cairo_surface_t* image;  // the 1x image
};

// Every frame of the sheets on one picture, each on a day-and-night
// backdrop with its sheet, number and name, for looking the art over.
SurfacePtr makeContactSheet(std::span<const PaintedSheet> sheets);

}  // namespace screenart
