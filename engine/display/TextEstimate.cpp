/*
 * Estimates a text's box from its bytes alone. The UTF-8 is walked once, each character adds a
 * fixed share of an em, and the sum times the font size gives the one-line width, which a wrap
 * width then folds into lines.
 */
#include "engine/display/TextEstimate.h"

#include <cmath>

namespace engine {

namespace {

constexpr double averageAdvanceEm = 0.55;
constexpr double wideAdvanceEm = 1.0;
constexpr double lineHeightEm = 1.2;

// CJK ideographs, kana, Hangul and full-width forms take a whole em.
bool isWide(char32_t codePoint) {
    return (codePoint >= 0x1100 && codePoint <= 0x115f) || (codePoint >= 0x2e80 && codePoint <= 0xa4cf) ||
           (codePoint >= 0xac00 && codePoint <= 0xd7a3) || (codePoint >= 0xf900 && codePoint <= 0xfaff) ||
           (codePoint >= 0xfe30 && codePoint <= 0xfe4f) || (codePoint >= 0xff00 && codePoint <= 0xff60) ||
           (codePoint >= 0x20000 && codePoint <= 0x3fffd);
}

// Advance of the UTF-8 text in ems; continuation bytes add nothing.
double advanceEm(const std::string& text) {
    double advance = 0.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead & 0xc0) == 0x80) continue;
        char32_t codePoint = lead;
        int more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        // The mask strips the length marker from the lead byte. 0xe4 0xb8 0xad keeps 0x04, then
        // takes six bits from each following byte, giving 0x4e2d, a wide character.
        codePoint &= lead >= 0xf0 ? 0x07 : lead >= 0xe0 ? 0x0f : lead >= 0xc0 ? 0x1f : 0x7f;
        // The bound on `next` stops a sequence cut off by the end of the text.
        for (std::size_t next = i + 1; more > 0 && next < text.size(); --more, ++next)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[next]) & 0x3f);
        advance += isWide(codePoint) ? wideAdvanceEm : averageAdvanceEm;
    }
    return advance;
}

}  // namespace

TextMeasurer::Size estimateTextSize(const TextStyle& style) {
    const double lineWidth = style.fontSize * advanceEm(style.text);
    const double lineHeight = style.fontSize * lineHeightEm;
    // At size 20, ten narrow characters measure 110; wrapped to 50 they take 3 lines of 24, so 72
    // high.
    if (style.wrapWidth > 0.0 && lineWidth > style.wrapWidth) {
        const double height = lineHeight * std::ceil(lineWidth / style.wrapWidth);
        return {style.wrapWidth, height, 0.0, height};
    }
    return {lineWidth, lineHeight, 0.0, lineHeight};
}

}  // namespace engine
