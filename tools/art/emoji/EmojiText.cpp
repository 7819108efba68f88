/*
 * Turns a frame name made of hex code points joined by dashes into code points, and code points
 * into UTF-8 text. The two steps are separate, so a caller can look at the code points before it
 * builds the text.
 */
#include "tools/art/emoji/EmojiText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace emojiart {
namespace {

constexpr char32_t emojiPresentationSelector = 0xFE0F;

// The frames' code points whose default presentation is text.
constexpr std::array<char32_t, 3> textStyleCodePoints{0x263A, 0x1F43F, 0x1F575};

// "1f467-1f3fc" gives 0x1F467 and 0x1F3FC, in that order.
std::vector<char32_t> parseCodePoints(std::string_view frameName) {
    std::vector<char32_t> codePoints;
    while (!frameName.empty()) {
        const std::size_t dash = frameName.find('-');
        // Without a dash the count is npos, which takes the whole rest of the name.
        const std::string_view part = frameName.substr(0, dash);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        // from_chars stops quietly at the first character that is not hex, so the end must be
        // checked too, or "12g" would pass as 0x12.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size())
            throw std::invalid_argument("not a code-point name: " + std::string(frameName));
        codePoints.push_back(static_cast<char32_t>(value));
        frameName = dash == std::string_view::npos ? std::string_view{} : frameName.substr(dash + 1);
    }
    return codePoints;
}

// The branches follow the 7, 11 and 16 bits that one, two and three bytes can hold. U+263A takes
// three: E2 98 BA.
void appendUtf8(std::string& text, char32_t codePoint) {
    const auto byte = [&text](char32_t value) { text.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

// The name must not be empty, because front() needs at least one code point.
std::vector<char32_t> emojiCodePoints(std::string_view frameName) {
    std::vector<char32_t> codePoints = parseCodePoints(frameName);
    const bool isTextStyle =
        std::find(textStyleCodePoints.begin(), textStyleCodePoints.end(), codePoints.front()) != textStyleCodePoints.end();
    // A skin-tone modifier already asks for the emoji presentation.
    if (codePoints.size() == 1 && isTextStyle) codePoints.push_back(emojiPresentationSelector);
    return codePoints;
}

std::string toUtf8(const std::vector<char32_t>& codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) appendUtf8(text, codePoint);
    return text;
}

}  // namespace emojiart
