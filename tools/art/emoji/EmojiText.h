#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emojiart {

// UTF-8 text of a code-point frame name such as "1f467-1f3fc" or "263a".
// A lone code point whose default presentation is text gets U+FE0F, so
// shaping picks the color glyph. Throws on a name that is not hex.
std::vector<char32_t> emojiCodePoints(std::string_view frameName);
std::string toUtf8(const std::vector<char32_t>& codePoints);

}  // namespace emojiart
