#pragma once

#include <cairo.h>

namespace screenart {

// The life gem: a faceted ruby with a sparkle, filling the box.
void drawGem(cairo_t* cr, double x, double y, double w, double h);

}  // namespace screenart
