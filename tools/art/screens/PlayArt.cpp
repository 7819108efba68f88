/*
 * Paints frames through a fixed table of functions, each working in a box from (0, 0) to (w, h).
 * The magnifying glass, target ring and star are built here from cairo paths, where later layers
 * cover earlier ones; they take their sizes from the shorter side, so a box that is not square
 * does not stretch them. Plain icon buttons come from the shared disc template, and the hand goes
 * through drawEmoji with its fallback.
 */
#include "tools/art/screens/FrameArt.h"

#include "tools/art/screens/EmojiFrames.h"
#include "tools/art/screens/GemArt.h"
#include "tools/art/screens/GlyphKit.h"
#include "tools/art/screens/Glyphs.h"
#include "tools/art/screens/IconButtons.h"
#include "tools/art/screens/Palettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace screenart {
namespace {

constexpr double pi = std::numbers::pi;
constexpr char32_t pointingHand = 0x1f446;

void drawLifeGem(cairo_t* cr, const ArtTools&, double w, double h) { drawGem(cr, 0, 0, w, h); }

// The play screen and the tutorial show the frame centred a little below the
// top edge with the target below and left of its centre: the lens sits
// there, the glass in the frame's lower part so no screen shape cuts it off.
void drawMagnifyingGlass(cairo_t* cr, const ArtTools&, double w, double h) {
    const double s = std::min(w, h);
    const double cx = w * 0.418;
    const double cy = h * 0.632;
    // In a square frame of 100 the lens radius is 30.4 and the ring adds 5, so from a centre at
    // 63.2 the rim reaches 98.6 down. Enlarging either or lowering the centre soon cuts it off at
    // the bottom edge.
    const double r = s * 0.304;
    const double ring = s * 0.05;
    const double angle = pi * 0.2;
    const double handleStart = r + ring * 0.5;
    const double handleLength = s * 0.2;

    softShadow(cr, [&](cairo_t* c) { ellipsePath(c, cx, cy, r + ring, r + ring); }, s * 0.02, s * 0.02, 0.18);
    // No shadow under the glass itself: it would grey the lens.
    cairo_save(cr);
    // Erases the shadow inside the lens. It clears everything the frame holds there, so it must
    // come before the glass is painted.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r, r);
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_save(cr);
    // From here the x axis runs along the handle: the turn of 0.2 pi, 36 degrees, points it down
    // and to the right, and y measures across it.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // The collar starts under the ring, and the rim painted later hides its inner end. At s = 100
    // it runs from 31.9 to 37.9 and the grip starts at 36.9, so no gap shows.
    roundedRectPath(cr, handleStart - ring * 0.2, -ring * 0.55, ring * 1.2, ring * 1.1, ring * 0.2);
    setColor(cr, rgbHex(0xB8BFCC));
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, handleStart + ring * 0.8, -ring * 0.95, handleLength, ring * 1.9, ring * 0.95);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, -ring, 0, ring);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.78, 0.45, 0.95);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.36, 0.14, 0.62);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    cairo_new_path(cr);
    roundedRectPath(cr, handleStart + ring * 1.1, -ring * 0.7, handleLength - ring * 0.6, ring * 0.4, ring * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);

    // Pale glass, so the target drawn over it stays clear.
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r, r);
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.75, 0.9, 1, 0.3);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);

    cairo_new_path(cr);
    // A stroke straddles its path, so the radius r + ring / 2 makes the band begin exactly at the
    // lens edge.
    cairo_arc(cr, cx, cy, r + ring / 2, 0, 2 * pi);
    cairo_set_line_width(cr, ring);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.92, 0.55);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.98, 0.7, 0.16);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.82, 0.45, 0.05);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_new_path(cr);
    // With y down, 1.05 pi to 1.45 pi is the upper left, the side where the glass gradient is
    // brightest.
    cairo_arc(cr, cx, cy, r + ring * 0.7, 1.05 * pi, 1.45 * pi);
    cairo_set_line_width(cr, ring * 0.25);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 1.1 * pi, 1.38 * pi);
    cairo_set_line_width(cr, ring * 0.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
    cairo_stroke(cr);
}

void drawHand(cairo_t* cr, const ArtTools& tools, double w, double h) {
    drawEmoji(cr, tools, pointingHand, 0, 0, w, h);
}

void drawTargetCircle(cairo_t* cr, const ArtTools&, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    const double s = std::min(w, h);
    const double r = s * 0.43;
    const double band = s * 0.05;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    // The halo is the widest layer: at s = 100 it is 12 wide around radius 43 and ends at 49, just
    // inside the half side of 50.
    cairo_set_line_width(cr, band * 2.4);
    cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.22);
    cairo_stroke(cr);
    // Dashes show the ring's turning.
    constexpr int dashes = 12;
    // An even count keeps the two colors alternating where the ring closes, between dash 11 and
    // dash 0.
    for (int i = 0; i < dashes; ++i) {
        const double from = 2 * pi * i / dashes;
        cairo_new_path(cr);
        // Each step of 30 degrees draws 18.6. The round caps of the dark stroke add about 4.5 at
        // either end, which leaves a gap of about 2.4, so a share much above 0.62 or a wider band
        // would join the dashes.
        cairo_arc(cr, cx, cy, r, from, from + 2 * pi / dashes * 0.62);
        cairo_set_line_width(cr, band * 1.35);
        setColor(cr, rgbHex(0xE0580C));
        // The arc is kept so that the narrower bright stroke follows it and leaves the dark one
        // showing as an edge.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, band);
        setColor(cr, i % 2 == 0 ? rgbHex(0xFFD23F) : rgbHex(0xFFF6D6));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - band * 1.5, 0, 2 * pi);
    cairo_set_line_width(cr, band * 0.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_stroke(cr);
}

void drawStar(cairo_t* cr, const ArtTools&, double w, double h) {
    const double s = std::min(w, h);
    cairo_new_path(cr);
    ellipsePath(cr, w / 2, h / 2, s / 2, s / 2);
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, s / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, s * 0.82, s * 0.82);
    cairo_new_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgb(body, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(body, 1, 1, 0.85, 0.35);
    // The source is set after the scaling, so the gradient's radius of 0.5 is measured in the
    // star's unit coordinates.
    cairo_set_source(cr, body);
    glyph::star(cr);
    cairo_pattern_destroy(body);
    cairo_restore(cr);
}

void drawOops(cairo_t* cr, const ArtTools& tools, double w, double h) {
    tools.lettering.drawTitle(cr, "Oops!", w / 2, h * 0.48, h * 0.6, w * 0.97, palette::red, palette::ink);
}

// Appends a closed path and leaves the painting to drawShapeButton. It runs from the bottom tip up
// the left lobe to the notch at 0.52 hh above the centre, then back down the mirrored right lobe.
// The control points lie beyond hw, but the curve itself reaches only about 0.86 hw.
void heartShape(cairo_t* cr, double cx, double cy, double hw, double hh) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + hh);
    cairo_curve_to(cr, cx - hw * 1.25, cy + hh * 0.1, cx - hw * 1.05, cy - hh * 1.35, cx, cy - hh * 0.52);
    cairo_curve_to(cr, cx + hw * 1.05, cy - hh * 1.35, cx + hw * 1.25, cy + hh * 0.1, cx, cy + hh);
    cairo_close_path(cr);
}

void plusGlyph(cairo_t* cr) {
    glyph::fillRounded(cr, -0.36, -0.11, 0.36, 0.11, 0.07);
    glyph::fillRounded(cr, -0.11, -0.36, 0.11, 0.36, 0.07);
}

template <bool Pressed>
void drawRevive(cairo_t* cr, const ArtTools&, double w, double h) {
    ButtonFace face = drawShapeButton(cr, w, h, palette::red, Pressed, heartShape);
    // The heart is broad above its centre and narrows to the tip. With y down, subtracting lifts
    // the plus into the broad part, by 6 for a face of size 100.
    face.cy -= face.size * 0.06;
    inkGlyph(cr, plusGlyph, face, 0.42, palette::red.bottom, Pressed);
}

// painterFor compares whole names, so case and the spaces in some of these names count.
constexpr std::array painters{
    NamedPainter{"lifeGem", drawLifeGem},
    NamedPainter{"magnifying glass", drawMagnifyingGlass},
    NamedPainter{"handEmoji", drawHand},
    NamedPainter{"target circle", drawTargetCircle},
    NamedPainter{"star", drawStar},
    NamedPainter{"oops", drawOops},
    NamedPainter{"reviveDef", drawRevive<false>},
    NamedPainter{"reviveOver", drawRevive<true>},
    NamedPainter{"shareButtonDef", drawGlyphDisc<glyph::share, palette::blue, false>},
    NamedPainter{"shareButtonOver", drawGlyphDisc<glyph::share, palette::blue, true>},
    NamedPainter{"cancelButtonDef", drawGlyphDisc<glyph::play, palette::blue, false>},
    NamedPainter{"cancelButtonOver", drawGlyphDisc<glyph::play, palette::blue, true>},
    NamedPainter{"menuButtonDef", drawGlyphDisc<glyph::home, palette::orange, false>},
    NamedPainter{"menuButtonOver", drawGlyphDisc<glyph::home, palette::orange, true>},
    NamedPainter{"replayButtonDef", drawGlyphDisc<glyph::replay, palette::green, false>},
    NamedPainter{"replayButtonOver", drawGlyphDisc<glyph::replay, palette::green, true>},
};

}  // namespace

std::span<const NamedPainter> playPainters() { return painters; }

}  // namespace screenart
