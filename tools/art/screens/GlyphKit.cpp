/*
 * Wraps the path, pen and paint steps that glyphs repeat. The helpers that take coordinates drop
 * any pending path first and paint with the current source, so the caller sets the color
 * beforehand.
 */
#include "tools/art/screens/GlyphKit.h"

#include "tools/art/screens/Canvas.h"

#include <numbers>

namespace screenart::glyph {

void fillCircle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void fillRounded(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
    cairo_new_path(cr);
    roundedRectPath(cr, x0, y0, x1 - x0, y1 - y0, radius);
    cairo_fill(cr);
}

void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void strokeArc(cairo_t* cr, double cx, double cy, double r, double from, double to, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The stroke straddles the path, so the shape grows by half of cornerWidth all round; the fill has
// to preserve the path for it.
void fillRoundedPolygon(cairo_t* cr, double cornerWidth) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, cornerWidth);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void knockOut(cairo_t* cr) {
    // The clear operator erases whatever the source is. Each knockOut needs its knockIn, which
    // also drops colors, widths and transforms set in between.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
}

void knockIn(cairo_t* cr) { cairo_restore(cr); }

}  // namespace screenart::glyph
