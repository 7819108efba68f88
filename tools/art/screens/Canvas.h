#pragma once

#include <cairo.h>

#include <functional>

namespace screenart {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// factor below 1 darkens towards black, above 1 lightens towards white.
Rgb shade(Rgb color, double factor);
Rgb rgbHex(unsigned hex);

void setColor(cairo_t* cr, Rgb color, double alpha = 1.0);

// Adds a path; callers fill or stroke it.
using PathBuilder = std::function<void(cairo_t*)>;

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path with a top-to-bottom gradient spanning y0..y1.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);

// A blurred-looking shadow of a shape: the shape stroked in widening,
// fading rings, then filled, all offset by dy.
void softShadow(cairo_t* cr, const PathBuilder& shape, double dy, double spread, double alpha);

}  // namespace screenart
