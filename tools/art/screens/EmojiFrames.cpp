/*
 * Parses hex frame names into code points and draws emoji, with a face built from circles and an
 * arc as the fallback. Parsing does not ask the font, so a valid hex name that the font cannot
 * draw is only found out, and replaced by the face, when drawEmoji runs.
 */
#include "tools/art/screens/EmojiFrames.h"

#include "tools/art/screens/Canvas.h"
#include "tools/art/screens/GlyphKit.h"

#include <algorithm>
#include <numbers>

namespace screenart {
namespace {

void drawPlaceholderFace(cairo_t* cr, double x, double y, double w, double h) {
    const double r = std::min(w, h) / 2 * 0.94;
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    fillVertical(cr, cy - r, cy + r, rgbHex(0xFFE066), rgbHex(0xFFB52E));
    setColor(cr, rgbHex(0x6B3A10));
    glyph::fillCircle(cr, cx - r * 0.35, cy - r * 0.2, r * 0.12);
    glyph::fillCircle(cr, cx + r * 0.35, cy - r * 0.2, r * 0.12);
    cairo_new_path(cr);
    // Angles grow clockwise with y down, so 0.15 pi to 0.85 pi passes through the bottom and makes
    // a smile.
    cairo_arc(cr, cx, cy + r * 0.05, r * 0.5, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace

std::optional<char32_t> codePointOf(std::string_view frameName) {
    // Six hex digits fill at most 24 bits, so the value cannot overflow. "1f600" gives 0x1f600;
    // "star" stops at its first letter.
    if (frameName.empty() || frameName.size() > 6) return std::nullopt;
    char32_t value = 0;
    for (char c : frameName) {
        int digit = 0;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

void drawEmoji(cairo_t* cr, const ArtTools& tools, char32_t codePoint, double x, double y, double w, double h) {
    if (!tools.emoji.draw(cr, codePoint, x, y, w, h)) drawPlaceholderFace(cr, x, y, w, h);
}

}  // namespace screenart
