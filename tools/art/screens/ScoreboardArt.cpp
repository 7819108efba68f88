/*
 * Holds the cairo painters for medals, sign-in pills and picker pieces, and lists them by frame
 * name in a constexpr table. All painters share one signature and draw in a w by h box at the
 * origin, so the caller must move and scale the context first. Sizes are fractions of that box,
 * which lets one drawing serve frames of different sizes. Choices such as pressed or palette are
 * template arguments, so each variant is a plain function the table can point to.
 */
#include "tools/art/screens/FrameArt.h"

#include "tools/art/screens/Glyphs.h"
#include "tools/art/screens/IconButtons.h"
#include "tools/art/screens/Palettes.h"

#include <algorithm>
#include <array>

namespace screenart {
namespace {

// A gold medal on a ribbon, filling a tall box.
template <bool Pressed>
void drawMedal(cairo_t* cr, const ArtTools&, double w, double h) {
    const double factor = Pressed ? 0.8 : 1.0;
    // Width and height both cap the radius. At 100 by 200 it is min(44, 54) = 44, which puts the
    // centre at 200 - 49.28 = 150.72 and leaves 5.28 below the disc.
    const double r = std::min(w * 0.44, h * 0.27);
    const double cx = w / 2;
    const double cy = h - r * 1.12;
    const double ribbonTop = h * 0.04;
    const double ribbonHalf = w * 0.22;
    // Both ribbon tails converge on the disc's centre, so they are painted first and the disc
    // hides their lower ends.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - ribbonHalf * 1.6, ribbonTop);
    cairo_line_to(cr, cx - ribbonHalf * 0.2, ribbonTop);
    cairo_line_to(cr, cx + ribbonHalf * 0.5, cy);
    cairo_line_to(cr, cx - ribbonHalf * 0.5, cy);
    cairo_close_path(cr);
    setColor(cr, shade(palette::blue.bottom, factor));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + ribbonHalf * 1.6, ribbonTop);
    cairo_line_to(cr, cx + ribbonHalf * 0.2, ribbonTop);
    cairo_line_to(cr, cx - ribbonHalf * 0.5, cy);
    cairo_line_to(cr, cx + ribbonHalf * 0.5, cy);
    cairo_close_path(cr);
    setColor(cr, shade(palette::red.bottom, factor));
    cairo_fill(cr);
    // The pressed disc and star sink by 6% of the radius while the shadow stays at the unshifted
    // centre. The 12% margin below the disc leaves room for this.
    const double pressedShift = Pressed ? r * 0.06 : 0;
    ButtonFace face{cx, cy + pressedShift, 2 * r};
    softShadow(cr, [&](cairo_t* c) { ellipsePath(c, cx, cy, r, r); }, r * 0.06, r * 0.05, 0.25);
    cairo_new_path(cr);
    ellipsePath(cr, cx, face.cy, r, r);
    fillVertical(cr, face.cy - r, face.cy + r, shade(palette::gold.top, factor), shade(palette::gold.bottom, factor));
    cairo_new_path(cr);
    ellipsePath(cr, cx, face.cy, r * 0.78, r * 0.78);
    cairo_set_line_width(cr, r * 0.07);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_stroke(cr);
    inkGlyph(cr, glyph::star, face, 0.52, palette::gold.bottom, Pressed);
}

// A reference template argument needs an object with static storage, such as palette::green. The
// signed-in and signed-out frames differ only in it, and both pills are drawn unpressed.
template <const Palette& Colors>
void drawSignIn(cairo_t* cr, const ArtTools&, double w, double h) {
    const ButtonFace face = drawPillButton(cr, w, h * 0.8, Colors, false);
    inkGlyph(cr, glyph::controller, {face.cx, face.cy, face.size}, 1.1, Colors.bottom);
}

// The picker's border pieces; each is symmetric, as one piece serves both
// sides.
void drawPickerCorner(cairo_t* cr, const ArtTools&, double w, double h) {
    const double r = std::min(w, h) * 0.36;
    cairo_new_path(cr);
    ellipsePath(cr, w / 2, h / 2, r, r);
    fillVertical(cr, h / 2 - r, h / 2 + r, palette::purple.top, palette::purple.bottom);
    cairo_new_path(cr);
    ellipsePath(cr, w / 2, h / 2 - r * 0.35, r * 0.5, r * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// The gradient spans exactly the rail's thickness, with one colour at both edges and another in
// the middle, so a rail set away from the origin still gets the full blend.
void drawRail(cairo_t* cr, double x, double y, double w, double h, bool horizontal) {
    // Square ends: the edges run on into the corner pieces.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* gradient = horizontal ? cairo_pattern_create_linear(0, y, 0, y + h)
                                           : cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgb edge = palette::purple.bottom;
    const Rgb middle = palette::purple.top;
    cairo_pattern_add_color_stop_rgb(gradient, 0, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.5, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void drawPickerEdgeAcross(cairo_t* cr, const ArtTools&, double w, double h) {
    // The band covers 30% to 70% of the height, or 6 to 14 in a piece 20 high, and the full width
    // so that it reaches its neighbours.
    drawRail(cr, 0, h * 0.3, w, h * 0.4, true);
}

void drawPickerEdgeDown(cairo_t* cr, const ArtTools&, double w, double h) {
    drawRail(cr, w * 0.3, 0, w * 0.4, h, false);
}

void drawSelectionLine(cairo_t* cr, const ArtTools&, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h * 0.2, w, h * 0.6);
    cairo_pattern_t* glow = cairo_pattern_create_linear(0, h * 0.2, 0, h * 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.6, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 0.6, 0.2, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_new_path(cr);
    roundedRectPath(cr, w * 0.02, h * 0.42, w * 0.96, h * 0.16, h * 0.08);
    cairo_pattern_t* line = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(line, 0, 0.94, 0.34, 0.31, 0.2);
    cairo_pattern_add_color_stop_rgba(line, 0.5, 0.98, 0.55, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(line, 1, 0.94, 0.34, 0.31, 0.2);
    cairo_set_source(cr, line);
    cairo_fill(cr);
    cairo_pattern_destroy(line);
}

constexpr std::array painters{
    NamedPainter{"achievementsDef", drawMedal<false>},
    NamedPainter{"achievementsOver", drawMedal<true>},
    NamedPainter{"gpgsLoggedIn", drawSignIn<palette::green>},
    NamedPainter{"gpgsLoggedOut", drawSignIn<palette::grey>},
    NamedPainter{"leaderboardsDef", drawGlyphTile<glyph::bars, palette::teal, false>},
    NamedPainter{"leaderboardsOver", drawGlyphTile<glyph::bars, palette::teal, true>},
    NamedPainter{"pickerWheelSlice1", drawPickerCorner},
    NamedPainter{"pickerWheelSlice2", drawPickerEdgeAcross},
    NamedPainter{"pickerWheelSlice3", drawPickerEdgeDown},
    NamedPainter{"pickerWheelSlice6", drawSelectionLine},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const NamedPainter> scoreboardPainters() { return painters; }

}  // namespace screenart
