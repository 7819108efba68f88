/*
 * Paints glossy buttons and the glyphs on them with cairo. Each button function supplies only an
 * outline; drawBody reuses it at several sizes and positions, painting from back to front. The
 * ButtonFace it returns tells inkGlyph where to centre the glyph and how large to make it, which
 * keeps the glyph on the face when a pressed button moves and shrinks.
 */
#include "tools/art/screens/ButtonStyle.h"

#include <algorithm>

namespace screenart {
namespace {

constexpr double pressedDarkening = 0.8;
constexpr double pressedInset = 0.95;

// The shared body of every button: shadow, rim, gradient face, inner ring
// and gloss, all from one shape.
ButtonFace drawBody(cairo_t* cr, double w, double h, Palette palette, bool pressed, const ShapePath& shape) {
    if (pressed) palette = pressedPalette(palette);
    const double inset = pressed ? pressedInset : 1.0;
    const double halfW = w / 2 * 0.9 * inset;
    const double halfH = h / 2 * 0.86 * inset;
    // In a 100 x 100 frame halfW is 45, halfH 43 and depth 3.87. The face is centred at 48.065 and
    // the rim at 51.935, so together they span 5.065 to 94.935, centred in the frame.
    const double depth = std::min(halfW, halfH) * 0.09;
    const double cx = w / 2;
    const double top = h / 2 - halfH - depth / 2;
    // Pressing lowers the face by 70% of the depth while the rim stays, leaving a thinner strip of
    // rim visible.
    const double faceCy = top + halfH + (pressed ? depth * 0.7 : 0);
    const double rimCy = top + halfH + depth;

    // The spread is 80% of the narrower margin around the face: 4 pixels in a 100 x 100 frame,
    // from margins of 5 and 7.
    softShadow(cr, [&](cairo_t* c) { shape(c, cx, rimCy, halfW, halfH); }, depth * 0.5,
               std::min(w / 2 - halfW, h / 2 - halfH) * 0.8, pressed ? 0.18 : 0.28);

    // The rim has the face's shape but sits lower, so only its bottom strip remains visible once
    // the face covers it.
    cairo_new_path(cr);
    shape(cr, cx, rimCy, halfW, halfH);
    fillVertical(cr, rimCy - halfH, rimCy + halfH, shade(palette.bottom, 0.75), shade(palette.bottom, 0.55));

    cairo_new_path(cr);
    shape(cr, cx, faceCy, halfW, halfH);
    fillVertical(cr, faceCy - halfH, faceCy + halfH, palette.top, palette.bottom);

    cairo_new_path(cr);
    shape(cr, cx, faceCy, halfW * 0.92, halfH * 0.92);
    cairo_set_line_width(cr, std::min(halfW, halfH) * 0.035);
    cairo_set_source_rgba(cr, 1, 1, 1, pressed ? 0.12 : 0.25);
    cairo_stroke(cr);

    // The gloss ellipse is wider than the face and rises above it, ending at the face's centre
    // line. The clip cuts it to the outline, and the restore lifts that clip again for later
    // drawing.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr, cx, faceCy, halfW * 0.97, halfH * 0.97);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipsePath(cr, cx, faceCy - halfH * 0.62, halfW * 1.05, halfH * 0.62);
    fillVertical(cr, faceCy - halfH, faceCy, {1, 1, 1}, {1, 1, 1}, pressed ? 0.16 : 0.3);
    cairo_restore(cr);

    // The size is the shorter full side, so a glyph fits a long pill by its height.
    return {cx, faceCy, 2 * std::min(halfW, halfH)};
}

}  // namespace

Palette pressedPalette(Palette palette) {
    return {shade(palette.top, pressedDarkening), shade(palette.bottom, pressedDarkening)};
}

ButtonFace drawShapeButton(cairo_t* cr, double w, double h, Palette palette, bool pressed, const ShapePath& shape) {
    return drawBody(cr, w, h, palette, pressed, shape);
}

ButtonFace drawDiscButton(cairo_t* cr, double w, double h, Palette palette, bool pressed) {
    return drawBody(cr, w, h, palette, pressed, [](cairo_t* c, double cx, double cy, double hw, double hh) {
        // The smaller half size keeps the disc round in a frame that is not square.
        const double r = std::min(hw, hh);
        ellipsePath(c, cx, cy, r, r);
    });
}

ButtonFace drawTileButton(cairo_t* cr, double w, double h, Palette palette, bool pressed) {
    return drawBody(cr, w, h, palette, pressed, [](cairo_t* c, double cx, double cy, double hw, double hh) {
        roundedRectPath(c, cx - hw, cy - hh, 2 * hw, 2 * hh, std::min(hw, hh) * 0.5);
    });
}

ButtonFace drawPillButton(cairo_t* cr, double w, double h, Palette palette, bool pressed) {
    return drawBody(cr, w, h, palette, pressed, [](cairo_t* c, double cx, double cy, double hw, double hh) {
        // A radius of hh turns the ends into half circles, which needs hw to be at least hh.
        roundedRectPath(c, cx - hw, cy - hh, 2 * hw, 2 * hh, hh);
    });
}

void inkGlyph(cairo_t* cr, const PathBuilder& glyph, ButtonFace face, double scale, Rgb shadowColor, bool pressed) {
    const double size = face.size * scale;
    // The drop is in glyph units, so it grows with the glyph: at a size of 40 pixels it is 1.8
    // pixels.
    const double drop = 0.045;
    cairo_save(cr);
    cairo_translate(cr, face.cx, face.cy);
    cairo_scale(cr, size, size);
    // Each pass is a group, so overlapping parts and knock-outs stay clean.
    cairo_push_group(cr);
    // Popping the group restores the state saved by the push, so this shift does not reach the
    // second pass.
    cairo_translate(cr, 0, drop);
    setColor(cr, shade(shadowColor, 0.6));
    // No fill follows this call, so the glyph has to paint its own parts with the source set here.
    glyph(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
    cairo_push_group(cr);
    cairo_pattern_t* ink = cairo_pattern_create_linear(0, -0.5, 0, 0.5);
    cairo_pattern_add_color_stop_rgb(ink, 0, 1, 1, 1);
    const double low = pressed ? 0.8 : 0.9;
    cairo_pattern_add_color_stop_rgb(ink, 1, low, low, low + 0.04);
    cairo_set_source(cr, ink);
    // The context holds its own reference to the pattern, so this one can be dropped before the
    // glyph is drawn.
    cairo_pattern_destroy(ink);
    glyph(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace screenart
