/*
 * Small cairo building blocks for color, paths, gradients and shadows. The path functions only
 * append to the current path, so callers start a new one and then fill or stroke it, while
 * fillVertical and softShadow paint and use the path up.
 */
#include "tools/art/screens/Canvas.h"

#include <numbers>

namespace screenart {

// With factor 0.75 a channel of 0.4 becomes 0.3; with 1.5 it goes halfway to white, 0.7. Factor 2
// is pure white, and anything above it overshoots 1.
Rgb shade(Rgb color, double factor) {
    if (factor <= 1.0) return {color.r * factor, color.g * factor, color.b * factor};
    const double toWhite = factor - 1.0;
    return {color.r + (1 - color.r) * toWhite, color.g + (1 - color.g) * toWhite,
            color.b + (1 - color.b) * toWhite};
}

Rgb rgbHex(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

void setColor(cairo_t* cr, Rgb color, double alpha) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

// The arcs run clockwise from the top right corner and cairo joins them with the straight sides.
// The radius must not exceed half the shorter side, or the arcs cross.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    constexpr double quarter = std::numbers::pi / 2;
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -quarter, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, quarter);
    cairo_arc(cr, x + radius, y + h - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Undoing the scale before the caller strokes keeps the line width even all round; the path
    // keeps its stretched points. Neither radius may be zero, since cairo rejects such a scale.
    cairo_restore(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void softShadow(cairo_t* cr, const PathBuilder& shape, double dy, double spread, double alpha) {
    constexpr int rings = 6;
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of each stroke lies outside the shape, so a spread of 6 reaches 6, 5, 4, 3, 2 and 1
    // pixels out. The faint rings overlap, and the shadow darkens towards the outline.
    for (int ring = rings; ring >= 1; --ring) {
        cairo_new_path(cr);
        shape(cr);
        cairo_set_line_width(cr, 2 * spread * ring / rings);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / rings);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace screenart
