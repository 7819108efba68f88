/*
 * Draws interface icons around the origin in a unit box with y down, and leaves position, scale
 * and colour to the caller. Sines and cosines place the points of the gear, the star and the
 * replay arrow's head, while the other shapes use fixed coordinates. Holes are cut after the solid
 * parts are drawn.
 */
#include "tools/art/screens/Glyphs.h"

#include "tools/art/screens/GlyphKit.h"

#include <cmath>
#include <numbers>

namespace screenart::glyph {
namespace {
constexpr double pi = std::numbers::pi;
}

void play(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.22, -0.3);
    cairo_line_to(cr, 0.32, 0);
    cairo_line_to(cr, -0.22, 0.3);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.12);
}

void replay(cairo_t* cr) {
    const double r = 0.28;
    const double from = -0.3 * pi;
    const double to = from + 1.55 * pi;
    strokeArc(cr, 0, 0.02, r, from, to, 0.12);
    // The head at the end of the arc, pointing on along it.
    const double px = r * std::cos(to);
    const double py = 0.02 + r * std::sin(to);
    // t is the direction of travel along the arc and n points outward. The arc ends at 1.25 pi, at
    // the upper left, where t is about (0.71, -0.71), so the head points up and to the right.
    const double tx = -std::sin(to);
    const double ty = std::cos(to);
    const double nx = std::cos(to);
    const double ny = std::sin(to);
    cairo_new_path(cr);
    cairo_move_to(cr, px + tx * 0.2, py + ty * 0.2);
    cairo_line_to(cr, px + nx * 0.17 - tx * 0.03, py + ny * 0.17 - ty * 0.03);
    cairo_line_to(cr, px - nx * 0.17 - tx * 0.03, py - ny * 0.17 - ty * 0.03);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.05);
}

void home(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.4, -0.02);
    cairo_line_to(cr, 0, -0.38);
    cairo_line_to(cr, 0.4, -0.02);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.1);
    fillRounded(cr, -0.27, -0.08, 0.27, 0.36, 0.05);
    knockOut(cr);
    // The door runs to 0.37, just past the wall's 0.36, so it is open at the bottom.
    fillRounded(cr, -0.08, 0.1, 0.08, 0.37, 0.04);
    knockIn(cr);
}

void gear(cairo_t* cr) {
    constexpr int teeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = 2 * pi * i / (teeth * 4) - pi / 2;
        // Four points make a tooth: two at radius 0.44, then two at 0.32. The shifts of 0.06
        // spread each pair apart, which steepens the flanks between them.
        const double r = (i % 4 == 0 || i % 4 == 1) ? 0.44 : 0.32;
        const double a = angle + ((i % 4 == 0 || i % 4 == 2) ? -0.06 : 0.06);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.05);
    knockOut(cr);
    fillCircle(cr, 0, 0, 0.14);
    knockIn(cr);
}

void bars(cairo_t* cr) {
    fillRounded(cr, -0.39, 0.02, -0.15, 0.38, 0.05);
    fillRounded(cr, -0.12, -0.36, 0.12, 0.38, 0.05);
    fillRounded(cr, 0.15, -0.14, 0.39, 0.38, 0.05);
}

void share(cairo_t* cr) {
    strokeLine(cr, -0.2, 0, 0.2, -0.24, 0.08);
    strokeLine(cr, -0.2, 0, 0.2, 0.24, 0.08);
    fillCircle(cr, 0.2, -0.24, 0.13);
    fillCircle(cr, -0.2, 0, 0.13);
    fillCircle(cr, 0.2, 0.24, 0.13);
}

void star(cairo_t* cr) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 0.46 : 0.2;
        // The points are 36 degrees apart, starting at the top. The shift of 0.04 centres the star
        // vertically: it reaches from -0.42 to about 0.41.
        const double a = -pi / 2 + pi * i / 5;
        cairo_line_to(cr, r * std::cos(a), 0.04 + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.07);
}

}  // namespace screenart::glyph
