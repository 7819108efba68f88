/*
 * Draws icon shapes in a unit box centred on the origin, with y pointing down, so the caller sets
 * position, scale and colour beforehand. Ink is built up from overlapping circles, rounded boxes,
 * polygons and strokes. Where a glyph has holes, the solid part comes first, the shapes between
 * knockOut and knockIn cut into it, and more ink may follow. That order matters because a cut
 * affects only what is already drawn, and an unclosed cut would turn later shapes into holes too.
 */
#include "tools/art/screens/Glyphs.h"

#include "tools/art/screens/Canvas.h"
#include "tools/art/screens/GlyphKit.h"

#include <cmath>
#include <numbers>

namespace screenart::glyph {
namespace {

constexpr double pi = std::numbers::pi;

// At size 1 the head spans -0.36 to -0.04 and the shoulders start at 0.06, which leaves a gap of
// 0.1 between the outlines. With y down, the arc from pi to 2 pi is the upper half, and closing
// the path gives it a flat base.
void personAt(cairo_t* cr, double cx, double cy, double size) {
    fillCircle(cr, cx, cy - 0.2 * size, 0.16 * size);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 0.36 * size, 0.3 * size, pi, 2 * pi);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.06 * size);
}

// The base bar takes its limits from the puffs: the left one reaches -0.2 - 0.17 = -0.37, the
// right one 0.24 + 0.15 = 0.39, and both end at 0.23. Moving a puff means moving the bar too.
void cloudShape(cairo_t* cr) {
    fillCircle(cr, -0.2, 0.06, 0.17);
    fillCircle(cr, 0.04, -0.06, 0.23);
    fillCircle(cr, 0.24, 0.08, 0.15);
    fillRounded(cr, -0.37, 0.0, 0.39, 0.23, 0.11);
}

void arrow(cairo_t* cr, double tipY, double baseY) {
    // dir is 1 when the tip is above the base and -1 when it is below. The shaft stops 0.1 short
    // of the tip, within the head's length of 0.13, so the two join: with the tip at 0.22 and the
    // base at -0.1, the shaft runs from -0.1 to 0.12 and the head from 0.09 to 0.22.
    const double dir = tipY < baseY ? 1 : -1;
    fillRounded(cr, -0.045, std::min(tipY, baseY) + (dir > 0 ? 0.1 : 0), 0.045,
                std::max(tipY, baseY) - (dir > 0 ? 0 : 0.1), 0.02);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, tipY);
    cairo_line_to(cr, 0.13, tipY + dir * 0.13);
    cairo_line_to(cr, -0.13, tipY + dir * 0.13);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.04);
}

void speakerBody(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.38, -0.11);
    cairo_line_to(cr, -0.22, -0.11);
    cairo_line_to(cr, 0.0, -0.3);
    cairo_line_to(cr, 0.0, 0.3);
    cairo_line_to(cr, -0.22, 0.11);
    cairo_line_to(cr, -0.38, 0.11);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.07);
}

}  // namespace

void person(cairo_t* cr) { personAt(cr, 0, 0, 1.0); }

void people(cairo_t* cr) {
    personAt(cr, 0.16, -0.02, 0.8);
    // A gap around the front figure keeps the two apart.
    knockOut(cr);
    // The cut traces the front figure a little larger: 0.2 against 0.16 for the head and 0.38
    // against 0.3 for the shoulders.
    fillCircle(cr, -0.1, -0.2, 0.2);
    cairo_new_path(cr);
    cairo_arc(cr, -0.1, 0.38, 0.38, pi, 2 * pi);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.14);
    knockIn(cr);
    personAt(cr, -0.1, 0.02, 1.0);
}

void cloudUpload(cairo_t* cr) {
    cloudShape(cr);
    knockOut(cr);
    arrow(cr, -0.08, 0.22);
    knockIn(cr);
}

void cloudDownload(cairo_t* cr) {
    cloudShape(cr);
    knockOut(cr);
    arrow(cr, 0.22, -0.1);
    knockIn(cr);
}

void globe(cairo_t* cr) {
    const double w = 0.055;
    strokeArc(cr, 0, 0, 0.38, 0, 2 * pi, w);
    cairo_save(cr);
    // The same circle squeezed to 45% of its width becomes the inner meridian. The scale is
    // restored so the straight lines are not squeezed as well.
    cairo_scale(cr, 0.45, 1);
    strokeArc(cr, 0, 0, 0.38, 0, 2 * pi, w);
    cairo_restore(cr);
    strokeLine(cr, -0.38, 0, 0.38, 0, w);
    strokeLine(cr, -0.31, -0.19, 0.31, -0.19, w);
    strokeLine(cr, -0.31, 0.19, 0.31, 0.19, w);
    strokeLine(cr, 0, -0.38, 0, 0.38, w);
}

void moon(cairo_t* cr) {
    fillCircle(cr, -0.02, 0.02, 0.36);
    knockOut(cr);
    fillCircle(cr, 0.17, -0.12, 0.3);
    knockIn(cr);
    fillCircle(cr, 0.28, 0.2, 0.04);
    fillCircle(cr, 0.12, 0.34, 0.025);
}

void sun(cairo_t* cr) {
    fillCircle(cr, 0, 0, 0.2);
    for (int i = 0; i < 8; ++i) {
        const double a = pi * i / 4;
        strokeLine(cr, 0.29 * std::cos(a), 0.29 * std::sin(a), 0.41 * std::cos(a), 0.41 * std::sin(a), 0.08);
    }
}

void speakerOn(cairo_t* cr) {
    speakerBody(cr);
    strokeArc(cr, 0.02, 0, 0.16, -pi / 4, pi / 4, 0.065);
    strokeArc(cr, 0.02, 0, 0.3, -pi / 4, pi / 4, 0.065);
}

void speakerOff(cairo_t* cr) {
    speakerBody(cr);
    strokeLine(cr, 0.13, -0.12, 0.37, 0.12, 0.075);
    strokeLine(cr, 0.13, 0.12, 0.37, -0.12, 0.075);
}

void appGrid(cairo_t* cr) {
    for (double x : {-0.36, 0.04})
        for (double y : {-0.36, 0.04}) fillRounded(cr, x, y, x + 0.32, y + 0.32, 0.08);
}

void bag(cairo_t* cr) {
    strokeArc(cr, 0, -0.12, 0.15, pi, 2 * pi, 0.07);
    fillRounded(cr, -0.31, -0.14, 0.31, 0.4, 0.07);
    knockOut(cr);
    fillCircle(cr, -0.15, -0.02, 0.035);
    fillCircle(cr, 0.15, -0.02, 0.035);
    knockIn(cr);
}

void speechBubble(cairo_t* cr) {
    cairo_new_path(cr);
    // roundedRectPath takes a width and height, where fillRounded takes two corners. The bubble
    // therefore ends at y = 0.23, and the tail starts inside it so the two join.
    roundedRectPath(cr, -0.4, -0.33, 0.8, 0.56, 0.18);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.22, 0.16);
    cairo_line_to(cr, -0.3, 0.4);
    cairo_line_to(cr, 0.02, 0.2);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.04);
    knockOut(cr);
    for (double x : {-0.18, 0.0, 0.18}) fillCircle(cr, x, -0.05, 0.055);
    knockIn(cr);
}

void camera(cairo_t* cr) {
    fillRounded(cr, -0.16, -0.33, 0.16, -0.15, 0.05);
    fillRounded(cr, -0.41, -0.24, 0.41, 0.32, 0.11);
    knockOut(cr);
    fillCircle(cr, 0, 0.04, 0.18);
    fillCircle(cr, 0.28, -0.13, 0.035);
    knockIn(cr);
    // Putting a disc of 0.11 back into the hole of 0.18 leaves a clear ring 0.07 wide.
    fillCircle(cr, 0, 0.04, 0.11);
}

void hashTag(cairo_t* cr) {
    const double w = 0.085;
    strokeLine(cr, -0.08, -0.36, -0.16, 0.36, w);
    strokeLine(cr, 0.16, -0.36, 0.08, 0.36, w);
    strokeLine(cr, -0.33, -0.12, 0.35, -0.12, w);
    strokeLine(cr, -0.35, 0.12, 0.33, 0.12, w);
}

void video(cairo_t* cr) {
    fillRounded(cr, -0.42, -0.29, 0.42, 0.29, 0.13);
    knockOut(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.1, -0.14);
    cairo_line_to(cr, 0.17, 0);
    cairo_line_to(cr, -0.1, 0.14);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.05);
    knockIn(cr);
}

void controller(cairo_t* cr) {
    fillRounded(cr, -0.42, -0.2, 0.42, 0.14, 0.16);
    fillCircle(cr, -0.27, 0.1, 0.16);
    fillCircle(cr, 0.27, 0.1, 0.16);
    knockOut(cr);
    // Both bars are centred on (-0.22, -0.03), which makes the cut a plus.
    fillRounded(cr, -0.33, -0.06, -0.11, 0.0, 0.02);
    fillRounded(cr, -0.25, -0.14, -0.19, 0.08, 0.02);
    fillCircle(cr, 0.2, -0.07, 0.045);
    fillCircle(cr, 0.3, 0.02, 0.045);
    knockIn(cr);
}

void musicNote(cairo_t* cr) {
    cairo_save(cr);
    // Translating before rotating tilts each note head about its own centre.
    cairo_translate(cr, -0.2, 0.26);
    cairo_rotate(cr, -0.35);
    cairo_new_path(cr);
    ellipsePath(cr, 0, 0, 0.14, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.2, 0.18);
    cairo_rotate(cr, -0.35);
    cairo_new_path(cr);
    ellipsePath(cr, 0, 0, 0.14, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
    fillRounded(cr, -0.1, -0.3, -0.04, 0.26, 0.02);
    fillRounded(cr, 0.3, -0.38, 0.36, 0.18, 0.02);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.1, -0.3);
    cairo_line_to(cr, 0.36, -0.38);
    cairo_line_to(cr, 0.36, -0.26);
    cairo_line_to(cr, -0.1, -0.18);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void shield(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -0.42);
    cairo_curve_to(cr, 0.14, -0.32, 0.26, -0.3, 0.35, -0.3);
    cairo_line_to(cr, 0.35, 0.0);
    cairo_curve_to(cr, 0.35, 0.22, 0.18, 0.36, 0, 0.44);
    // The left side repeats the right with x negated and the points in reverse order, so the two
    // halves must be edited together.
    cairo_curve_to(cr, -0.18, 0.36, -0.35, 0.22, -0.35, 0.0);
    cairo_line_to(cr, -0.35, -0.3);
    cairo_curve_to(cr, -0.26, -0.3, -0.14, -0.32, 0, -0.42);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.05);
    knockOut(cr);
    fillCircle(cr, 0, -0.04, 0.09);
    fillRounded(cr, -0.04, -0.04, 0.04, 0.2, 0.02);
    knockIn(cr);
}

void document(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.3, -0.42);
    cairo_line_to(cr, 0.12, -0.42);
    cairo_line_to(cr, 0.3, -0.24);
    cairo_line_to(cr, 0.3, 0.42);
    cairo_line_to(cr, -0.3, 0.42);
    cairo_close_path(cr);
    fillRoundedPolygon(cr, 0.08);
    knockOut(cr);
    cairo_new_path(cr);
    // The fold line starts and ends 0.02 outside the page, so the cut reaches both edges.
    cairo_move_to(cr, 0.1, -0.44);
    cairo_line_to(cr, 0.1, -0.22);
    cairo_line_to(cr, 0.32, -0.22);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
    for (double y : {-0.06, 0.08, 0.22}) strokeLine(cr, -0.16, y, 0.16, y, 0.05);
    knockIn(cr);
}

void sliders(cairo_t* cr) {
    const double ys[] = {-0.24, 0.0, 0.24};
    const double knobs[] = {-0.14, 0.16, -0.02};
    for (int i = 0; i < 3; ++i) strokeLine(cr, -0.36, ys[i], 0.36, ys[i], 0.06);
    // The rails are all drawn before the first knob. Each knob then clears a radius of 0.125 and
    // fills 0.085, which leaves a gap of 0.04 around it.
    for (int i = 0; i < 3; ++i) {
        knockOut(cr);
        fillCircle(cr, knobs[i], ys[i], 0.125);
        knockIn(cr);
        fillCircle(cr, knobs[i], ys[i], 0.085);
    }
}

void info(cairo_t* cr) {
    fillCircle(cr, 0, 0, 0.4);
    knockOut(cr);
    fillCircle(cr, 0, -0.2, 0.065);
    fillRounded(cr, -0.06, -0.07, 0.06, 0.26, 0.04);
    knockIn(cr);
}

void monogram(cairo_t* cr) {
    fillRounded(cr, -0.42, -0.42, 0.42, 0.42, 0.14);
    knockOut(cr);
    // The bar and stem overlap from -0.2 to -0.1, so the cut is one connected T.
    fillRounded(cr, -0.26, -0.26, 0.26, -0.1, 0.05);
    fillRounded(cr, -0.08, -0.2, 0.08, 0.28, 0.05);
    knockIn(cr);
}

}  // namespace screenart::glyph
