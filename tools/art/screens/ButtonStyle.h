#pragma once

#include "tools/art/screens/Canvas.h"

namespace screenart {

struct Palette {
    Rgb top;
    Rgb bottom;
};

// Where a button's glyph sits: the centre of its face and the face's size.
struct ButtonFace {
    double cx = 0;
    double cy = 0;
    double size = 0;
};

// Adds a button's outline centred on (cx, cy) with half sizes halfW, halfH.
using ShapePath = std::function<void(cairo_t*, double cx, double cy, double halfW, double halfH)>;

// Glossy buttons filling a w x h frame. A pressed button is darker, sits
// lower on its rim and is slightly inset.
ButtonFace drawDiscButton(cairo_t* cr, double w, double h, Palette palette, bool pressed);
ButtonFace drawTileButton(cairo_t* cr, double w, double h, Palette palette, bool pressed);
ButtonFace drawPillButton(cairo_t* cr, double w, double h, Palette palette, bool pressed);
ButtonFace drawShapeButton(cairo_t* cr, double w, double h, Palette palette, bool pressed, const ShapePath& shape);

// Fills a glyph path drawn in unit coordinates (-0.5..0.5) in white on the
// face, over a drop shadow in the face's dark color.
void inkGlyph(cairo_t* cr, const PathBuilder& glyph, ButtonFace face, double scale, Rgb shadowColor,
              bool pressed = false);

Palette pressedPalette(Palette palette);

}  // namespace screenart
