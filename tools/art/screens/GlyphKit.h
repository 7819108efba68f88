#pragma once

#include <cairo.h>

// Small drawing steps shared by the glyph files.
namespace screenart::glyph {

void fillCircle(cairo_t* cr, double cx, double cy, double r);
void fillRounded(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void strokeArc(cairo_t* cr, double cx, double cy, double r, double from, double to, double width);
// Fills the current path with the rounded-corner look of a thick outline.
void fillRoundedPolygon(cairo_t* cr, double cornerWidth);
// Runs the drawing steps that follow as a knock-out until knockIn.
void knockOut(cairo_t* cr);
void knockIn(cairo_t* cr);

}  // namespace screenart::glyph
