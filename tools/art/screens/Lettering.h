#pragma once

#include "tools/art/screens/ButtonStyle.h"

#include <cairo.h>

#include <string>
#include <string_view>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace screenart {

// Lettering in one bold font, drawn from its outlines at any scale.
class Lettering final {
public:
    explicit Lettering(const std::string& fontPath);  // throws when the font cannot be opened
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // Adds the text's outline, its ink box centred on (cx, cy) and as tall
    // as capHeight per cap height, squeezed to at most maxWidth wide.
    void textPath(cairo_t* cr, std::string_view text, double cx, double cy, double capHeight, double maxWidth) const;

    // Chunky game lettering: dark outline, drop shadow, gradient fill and
    // a gloss on the upper half.
    void drawTitle(cairo_t* cr, std::string_view text, double cx, double cy, double capHeight, double maxWidth,
                   Palette fill, Rgb outline) const;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    cairo_font_face_t* fontFace_ = nullptr;
};

}  // namespace screenart
