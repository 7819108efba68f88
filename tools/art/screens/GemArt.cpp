/*
 * Draws a gem as flat facets over a gradient silhouette. The box is mapped to unit coordinates
 * around its centre, and the facets share named corner points, so moving a point moves the facets
 * that meet there together. Shadow, silhouette, facets, outline and sparkle are laid over each
 * other in that order.
 */
#include "tools/art/screens/GemArt.h"

#include "tools/art/screens/Canvas.h"

#include <algorithm>
#include <initializer_list>

namespace screenart {
namespace {

struct Point {
    double x;
    double y;
};

void polygon(cairo_t* cr, std::initializer_list<Point> points) {
    cairo_new_path(cr);
    // With no current point the first line_to acts as a move_to, so the new path above is what
    // lets the polygon start at its own first point.
    for (Point p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

}  // namespace

void drawGem(cairo_t* cr, double x, double y, double w, double h) {
    // The shorter side is the unit: in a 200 by 100 box the silhouette is 88 wide and 78 tall,
    // centred across.
    const double s = std::min(w, h);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, s, s);
    const Point left{-0.44, -0.1}, topLeft{-0.24, -0.36}, topRight{0.24, -0.36}, right{0.44, -0.1}, tip{0, 0.42};
    const Point tableLeft{-0.14, -0.1}, tableRight{0.14, -0.1};

    softShadow(cr, [&](cairo_t* c) { polygon(c, {left, topLeft, topRight, right, tip}); }, 0.03, 0.025, 0.25);

    polygon(cr, {left, topLeft, topRight, right, tip});
    fillVertical(cr, -0.36, 0.42, rgbHex(0xFF7FAE), rgbHex(0xB0124F));
    polygon(cr, {topLeft, topRight, tableRight, tableLeft});
    setColor(cr, rgbHex(0xFFB3CF));
    cairo_fill(cr);
    polygon(cr, {left, topLeft, tableLeft});
    setColor(cr, rgbHex(0xFF5C97));
    cairo_fill(cr);
    polygon(cr, {right, topRight, tableRight});
    setColor(cr, rgbHex(0xE0306F));
    cairo_fill(cr);
    polygon(cr, {left, tableLeft, tip});
    setColor(cr, rgbHex(0xF2437F));
    cairo_fill(cr);
    polygon(cr, {tableLeft, tableRight, tip});
    setColor(cr, rgbHex(0xFF6A9C));
    cairo_fill(cr);
    polygon(cr, {tableRight, right, tip});
    setColor(cr, rgbHex(0xC41A5A));
    cairo_fill(cr);

    polygon(cr, {left, topLeft, topRight, right, tip});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The pen scales with the gem: 0.035 becomes 3.5 when the shorter side is 100.
    cairo_set_line_width(cr, 0.035);
    setColor(cr, rgbHex(0x8A0E3E));
    cairo_stroke(cr);

    // Sparkle on the upper left facet.
    cairo_translate(cr, -0.2, -0.2);
    polygon(cr, {{0, -0.11}, {0.025, -0.025}, {0.11, 0}, {0.025, 0.025}, {0, 0.11}, {-0.025, 0.025}, {-0.11, 0},
                 {-0.025, -0.025}});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace screenart
