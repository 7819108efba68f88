/*
 * Turns text into outline paths and paints titles from them. textPath measures and places the
 * outlines and leaves the path in the context for the caller to fill, stroke or clip. drawTitle
 * calls it once per pass, for the shadow, for outline and fill, and for the gloss, because
 * stroking and clipping use the path up.
 */
#include "tools/art/screens/Lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace screenart {

Lettering::Lettering(const std::string& fontPath) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) {
        // A constructor that throws gets no destructor call, so the library is released here.
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot open font " + fontPath);
    }
    fontFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
}

Lettering::~Lettering() {
    // The order is the reverse of creation: the cairo face uses the FreeType face, which belongs
    // to the library.
    cairo_font_face_destroy(fontFace_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Lettering::textPath(cairo_t* cr, std::string_view text, double cx, double cy, double capHeight,
                         double maxWidth) const {
    const std::string owned(text);
    cairo_save(cr);
    cairo_set_font_face(cr, fontFace_);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t capBox;
    cairo_text_extents(cr, "H", &capBox);
    cairo_text_extents_t box;
    cairo_text_extents(cr, owned.c_str(), &box);
    // y_bearing is negative for ink above the baseline. If H is 70 tall at size 100 and capHeight
    // is 35, scale is 0.5; a text 400 wide becomes 200, and a maxWidth of 150 squeezes it by 0.75,
    // across only.
    const double scale = capHeight / -capBox.y_bearing;
    const double squeeze = std::min(1.0, maxWidth / (box.width * scale));
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale * squeeze, scale);
    cairo_new_path(cr);
    // The baseline lands half a cap height below cy, so descenders do not shift the line. The path
    // outlives the restore below, as it is not part of the saved state.
    cairo_move_to(cr, -box.x_bearing - box.width / 2, -capBox.y_bearing / 2);
    cairo_text_path(cr, owned.c_str());
    cairo_restore(cr);
}

void Lettering::drawTitle(cairo_t* cr, std::string_view text, double cx, double cy, double capHeight,
                          double maxWidth, Palette fill, Rgb outline) const {
    const double outlineWidth = capHeight * 0.2;
    // Half the outline lies outside the letters on each side: at cap height 150 it is 30 wide, so
    // a limit of 640 leaves 610 for the letters.
    const double innerWidth = maxWidth - outlineWidth;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    textPath(cr, text, cx, cy + capHeight * 0.08, capHeight, innerWidth);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_stroke(cr);

    textPath(cr, text, cx, cy, capHeight, innerWidth);
    cairo_set_line_width(cr, outlineWidth);
    setColor(cr, outline);
    cairo_stroke_preserve(cr);
    fillVertical(cr, cy - capHeight / 2, cy + capHeight / 2, fill.top, fill.bottom);

    textPath(cr, text, cx, cy, capHeight, innerWidth);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - maxWidth, cy - capHeight, 2 * maxWidth, capHeight * 0.95);
    fillVertical(cr, cy - capHeight / 2, cy, {1, 1, 1}, {1, 1, 1}, 0.35);
    cairo_restore(cr);
}

}  // namespace screenart
