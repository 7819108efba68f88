/*
 * Builds the escaped copy byte by byte, so a newline becomes \x0a and a multi-byte character
 * becomes one escape per byte.
 */
#include "engine/script/EscapeUnprintable.h"

namespace engine {

std::string escapeUnprintable(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // Where char is signed, bytes from 0x80 up would be negative and break the hexDigits
        // index.
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '\\') {
            escaped += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            escaped += character;
        } else {
            escaped += "\\x";
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 0xf];
        }
    }
    return escaped;
}

}  // namespace engine
