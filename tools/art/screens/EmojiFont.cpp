/*
 * Draws an emoji from a layered color font as vector shapes, fitted into a box on a cairo context.
 * One pass over the glyph's layers measures their common box; a second replays each outline
 * through the FreeType callbacks into a cairo path and fills it with its palette color. The checks
 * that return false come before any painting, so a caller can then draw something else. Although
 * draw is const, it changes the face's glyph slot, so threads must not share a font.
 */
#include "tools/art/screens/EmojiFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_COLOR_H
#include FT_OUTLINE_H

#include <algorithm>
#include <vector>

namespace screenart {
namespace {

struct Layer {
    FT_UInt glyph;
    FT_UInt16 color;
};

// Carries the context and the pen position between callbacks; FreeType does not pass a segment's
// start point, which conicTo needs.
struct PathSink {
    cairo_t* cr;
    double lastX = 0;
    double lastY = 0;
};

PathSink* sinkOf(void* user) { return static_cast<PathSink*>(user); }

int moveTo(const FT_Vector* to, void* user) {
    PathSink* sink = sinkOf(user);
    // FreeType does not announce the end of a contour, so the next one's start closes it. On the
    // first contour the path is still empty and this does nothing.
    cairo_close_path(sink->cr);
    sink->lastX = static_cast<double>(to->x);
    sink->lastY = static_cast<double>(to->y);
    cairo_move_to(sink->cr, sink->lastX, sink->lastY);
    // Returning 0 lets the decomposition continue; any other value would stop it.
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    PathSink* sink = sinkOf(user);
    sink->lastX = static_cast<double>(to->x);
    sink->lastY = static_cast<double>(to->y);
    cairo_line_to(sink->cr, sink->lastX, sink->lastY);
    return 0;
}

// Quadratic segments become the equivalent cubic ones.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    PathSink* sink = sinkOf(user);
    const double cx = static_cast<double>(control->x);
    const double cy = static_cast<double>(control->y);
    const double tx = static_cast<double>(to->x);
    const double ty = static_cast<double>(to->y);
    // Cairo has only cubic curves, so each new control point lies two thirds of the way from an
    // end to the quadratic control. From 0 to 6 with control 3, the cubic controls are 2 and 4.
    cairo_curve_to(sink->cr, sink->lastX + 2.0 / 3.0 * (cx - sink->lastX), sink->lastY + 2.0 / 3.0 * (cy - sink->lastY),
                   tx + 2.0 / 3.0 * (cx - tx), ty + 2.0 / 3.0 * (cy - ty), tx, ty);
    sink->lastX = tx;
    sink->lastY = ty;
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    PathSink* sink = sinkOf(user);
    sink->lastX = static_cast<double>(to->x);
    sink->lastY = static_cast<double>(to->y);
    cairo_curve_to(sink->cr, static_cast<double>(c1->x), static_cast<double>(c1->y), static_cast<double>(c2->x),
                   static_cast<double>(c2->y), sink->lastX, sink->lastY);
    return 0;
}

}  // namespace

EmojiFont::EmojiFont(const std::string& fontPath) {
    // Failure is not reported here. The early return relies on both pointers starting out null,
    // since draw and the destructor test them.
    if (fontPath.empty() || FT_Init_FreeType(&library_) != 0) return;
    if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) face_ = nullptr;
}

EmojiFont::~EmojiFont() {
    // The face goes first because closing the library also destroys its remaining faces.
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool EmojiFont::draw(cairo_t* cr, char32_t codePoint, double x, double y, double w, double h) const {
    if (face_ == nullptr) return false;
    const FT_UInt base = FT_Get_Char_Index(face_, codePoint);
    // Index 0 is the font's missing-glyph entry, so the character is not covered.
    if (base == 0) return false;
    std::vector<Layer> layers;
    FT_LayerIterator iterator{};
    FT_UInt layerGlyph = 0;
    FT_UInt colorIndex = 0;
    // The iterator must start zeroed. Layers arrive from the bottom up, and the vector keeps that
    // order for painting.
    while (FT_Get_Color_Glyph_Layer(face_, base, &layerGlyph, &colorIndex, &iterator))
        layers.push_back({layerGlyph, static_cast<FT_UInt16>(colorIndex)});
    if (layers.empty()) return false;
    FT_Color* palette = nullptr;
    if (FT_Palette_Select(face_, 0, &palette) != 0) return false;

    // The ink box of all layers, in font units, to fit the box.
    FT_BBox box{0, 0, 0, 0};
    bool first = true;
    for (const Layer& layer : layers) {
        if (FT_Load_Glyph(face_, layer.glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) return false;
        FT_BBox glyphBox;
        // This box includes curve control points, so it can be somewhat larger than the visible
        // ink.
        FT_Outline_Get_CBox(&face_->glyph->outline, &glyphBox);
        // The first layer replaces the zero box, which would otherwise pull the font's origin into
        // the measurement.
        if (first) box = glyphBox;
        box.xMin = std::min(box.xMin, glyphBox.xMin);
        box.yMin = std::min(box.yMin, glyphBox.yMin);
        box.xMax = std::max(box.xMax, glyphBox.xMax);
        box.yMax = std::max(box.yMax, glyphBox.yMax);
        first = false;
    }
    const double inkW = static_cast<double>(box.xMax - box.xMin);
    const double inkH = static_cast<double>(box.yMax - box.yMin);
    // The tighter side decides: ink of 1000 x 500 units in a 100 x 100 box gets scale 0.1, becomes
    // 100 x 50 and is centred 25 pixels down.
    const double scale = std::min(w / inkW, h / inkH);

    cairo_save(cr);
    // Points pass through these transforms from the last to the first: the ink's top left corner
    // moves to the origin, the upward font axis is flipped to cairo's downward one, and the result
    // is centred in the box.
    cairo_translate(cr, x + (w - inkW * scale) / 2, y + (h - inkH * scale) / 2);
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, -static_cast<double>(box.xMin), -static_cast<double>(box.yMax));
    const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    for (const Layer& layer : layers) {
        // The slot holds one glyph at a time, so the outlines measured above have been overwritten
        // and are loaded again.
        FT_Load_Glyph(face_, layer.glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP);
        PathSink sink{cr};
        cairo_new_path(cr);
        FT_Outline_Decompose(&face_->glyph->outline, &funcs, &sink);
        // Closes the last contour, which no further moveTo follows.
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, (face_->glyph->outline.flags & FT_OUTLINE_EVEN_ODD_FILL) ? CAIRO_FILL_RULE_EVEN_ODD
                                                                                        : CAIRO_FILL_RULE_WINDING);
        // This index is no palette entry but the font format's marker for the text color, taken as
        // black here.
        if (layer.color == 0xFFFF) {
            cairo_set_source_rgb(cr, 0, 0, 0);
        } else {
            const FT_Color& c = palette[layer.color];
            cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return true;
}

}  // namespace screenart
