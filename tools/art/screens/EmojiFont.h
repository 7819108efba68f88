#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace screenart {

// Color emoji from a font with layered color glyphs, each layer filled
// from its outline, so every scale is drawn from the vectors.
class EmojiFont final {
public:
    // An empty or unreadable path leaves the font unavailable.
    explicit EmojiFont(const std::string& fontPath);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool isAvailable() const { return face_ != nullptr; }

    // Draws the emoji of a code point, fitted into the box and centred.
    // False when the font is unavailable or lacks a colored glyph.
    bool draw(cairo_t* cr, char32_t codePoint, double x, double y, double w, double h) const;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace screenart
