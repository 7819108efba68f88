#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace emojiart {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A transparent ARGB8888 surface; throws when SDL cannot make it.
SurfacePtr makeCanvas(int width, int height);
// The same pixels as ARGB8888, so every helper below reads one layout.
SurfacePtr toCanvasFormat(SurfacePtr surface);

// Font glyphs come premultiplied; everything here works on straight alpha.
void unpremultiply(SDL_Surface& surface);
// Straight-alpha "over": SDL's own blend darkens edges drawn onto
// transparent pixels.
void compositeOver(SDL_Surface& destination, const SDL_Surface& source, int x, int y);
// The surface's shape grown by `radius` pixels on every side and filled
// with one color (0xRRGGBB): an outline to draw beneath it.
SurfacePtr grownSilhouette(const SDL_Surface& surface, int radius, std::uint32_t color);
// Plain copy, alpha included.
void copyRect(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& destination, int x, int y);
// Smallest rectangle holding every pixel that is not fully transparent;
// empty (w == 0) for a blank surface.
SDL_Rect opaqueBounds(const SDL_Surface& surface);

}  // namespace emojiart
