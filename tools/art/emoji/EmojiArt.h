#pragma once

#include "tools/art/emoji/Surfaces.h"

#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace emojiart {

// Side of an emoji frame's untrimmed artwork at 1x.
inline constexpr int artSide = 145;

// Draws the artwork of one emoji frame from the color emoji font, at any
// scale from the glyph outlines themselves.
class EmojiArt final {
public:
    explicit EmojiArt(const std::string& fontPath);  // throws when the font cannot be opened
    ~EmojiArt();
    EmojiArt(const EmojiArt&) = delete;
    EmojiArt& operator=(const EmojiArt&) = delete;

    // The untrimmed artwork, artSide * scale pixels square; throws when the
    // font lacks the emoji.
    SurfacePtr draw(std::string_view frameName, int scale);

private:
    SurfacePtr renderEmoji(std::string_view codePointName, int pixelSize);

    TTF_Font* font_ = nullptr;
};

}  // namespace emojiart
