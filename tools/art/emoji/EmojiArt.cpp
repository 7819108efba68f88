#include "tools/art/emoji/EmojiArt.h"

#include "tools/art/emoji/EmojiText.h"
#include "tools/art/emoji/EyesFaces.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace emojiart {
namespace {

// The glyph's em box, leaving a pixel of clear border at 1x as the frames expect.
constexpr int glyphSide = 143;

// Where the eye emoji sit on a face, as fractions of the face's em box.
constexpr double eyeSize = 0.36;
constexpr double leftEyeX = 0.325;
constexpr double rightEyeX = 0.675;
// A dark rim keeps eye emoji that share the face's yellow apart from it.
constexpr double eyeRim = 0.014;
constexpr std::uint32_t eyeRimColor = 0x664500;

int scaled(double fraction, int side) { return static_cast<int>(std::lround(fraction * side)); }

std::string fontError(std::string_view what) { return std::string(what) + ": " + TTF_GetError(); }

}  // namespace

EmojiArt::EmojiArt(const std::string& fontPath) : font_(TTF_OpenFont(fontPath.c_str(), glyphSide)) {
    if (!font_) throw std::runtime_error(fontError("cannot open " + fontPath));
}

EmojiArt::~EmojiArt() { TTF_CloseFont(font_); }

SurfacePtr EmojiArt::draw(std::string_view frameName, int scale) {
    const int side = artSide * scale;
    const int faceSide = glyphSide * scale;
    SurfacePtr canvas = makeCanvas(side, side);
    const std::optional<EyesFace> eyes = eyesFace(frameName);
    SurfacePtr face = renderEmoji(eyes ? eyes->face : frameName, faceSide);
    const int faceX = (side - face->w) / 2;
    const int faceY = (side - face->h) / 2;
    compositeOver(*canvas, *face, faceX, faceY);
    if (!eyes) return canvas;
    SurfacePtr eye = renderEmoji(eyes->eye, scaled(eyeSize, faceSide));
    const int rim = scaled(eyeRim, faceSide);
    SurfacePtr rimShape = grownSilhouette(*eye, rim, eyeRimColor);
    for (double eyeX : {leftEyeX, rightEyeX}) {
        const int x = faceX + scaled(eyeX, face->w) - eye->w / 2;
        const int y = faceY + scaled(eyes->eyeY, face->h) - eye->h / 2;
        compositeOver(*canvas, *rimShape, x - rim, y - rim);
        compositeOver(*canvas, *eye, x, y);
    }
    return canvas;
}

SurfacePtr EmojiArt::renderEmoji(std::string_view codePointName, int pixelSize) {
    const std::vector<char32_t> codePoints = emojiCodePoints(codePointName);
    for (char32_t codePoint : codePoints)
        if (!TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codePoint)))
            throw std::runtime_error("the font lacks a code point of " + std::string(codePointName));
    const std::string text = toUtf8(codePoints);
    if (TTF_SetFontSize(font_, pixelSize) != 0) throw std::runtime_error(fontError("cannot size the font"));
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font_, text.c_str(), &width, &height) != 0) throw std::runtime_error(fontError("cannot measure"));
    // A sequence the font cannot join shapes into two glyphs side by side.
    if (width > pixelSize + pixelSize / 8)
        throw std::runtime_error("the font has no single glyph for " + std::string(codePointName));
    SurfacePtr glyph{TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{0, 0, 0, 255})};
    if (!glyph) throw std::runtime_error(fontError("cannot render " + std::string(codePointName)));
    SurfacePtr canvas = toCanvasFormat(std::move(glyph));
    unpremultiply(*canvas);
    return canvas;
}

}  // namespace emojiart
