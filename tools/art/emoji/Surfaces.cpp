/*
 * Pixel helpers that read and write surfaces directly as 32-bit ARGB words, with alpha in the top
 * byte and straight color below. They do not check the format, so surfaces have to come from
 * makeCanvas or pass through toCanvasFormat first. Premultiplied pixels need unpremultiply before
 * they are blended.
 */
#include "tools/art/emoji/Surfaces.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace emojiart {
namespace {

// The pitch counts bytes and may include padding, so it is applied to a byte pointer before the
// cast to pixels.
std::uint32_t* pixelRow(const SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// What shows of the lower pixel is its alpha times the upper one's transparency, and the colors
// are averaged by those weights. Half-opaque white (alpha 128) over opaque black gives weights 128
// and 127, alpha 255 and channels of 128. Over a transparent pixel the lower weight is 0, so the
// upper color survives unchanged.
std::uint32_t blendOver(std::uint32_t under, std::uint32_t over) {
    const std::uint32_t overAlpha = channel(over, 24);
    if (overAlpha == 255) return over;
    // This return also keeps the division by alpha below from ever seeing zero.
    if (overAlpha == 0) return under;
    const std::uint32_t underWeight = channel(under, 24) * (255 - overAlpha) / 255;
    const std::uint32_t alpha = overAlpha + underWeight;
    std::uint32_t result = alpha << 24;
    for (int shift : {0, 8, 16}) {
        const std::uint32_t mixed = (channel(over, shift) * overAlpha + channel(under, shift) * underWeight) / alpha;
        result |= mixed << shift;
    }
    return result;
}

}  // namespace

SurfacePtr makeCanvas(int width, int height) {
    SurfacePtr canvas{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!canvas) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_FillRect(canvas.get(), nullptr, 0);
    return canvas;
}

// Takes ownership: a matching surface is handed straight back, any other is freed once its
// converted copy exists.
SurfacePtr toCanvasFormat(SurfacePtr surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SurfacePtr converted{SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    if (!converted) throw std::runtime_error(std::string("cannot convert a surface: ") + SDL_GetError());
    return converted;
}

void unpremultiply(SDL_Surface& surface) {
    for (int row = 0; row < surface.h; ++row) {
        std::uint32_t* pixels = pixelRow(surface, row);
        for (int column = 0; column < surface.w; ++column) {
            const std::uint32_t alpha = channel(pixels[column], 24);
            // Alpha 0 would divide by zero, and at 255 both forms are equal.
            if (alpha == 0 || alpha == 255) continue;
            std::uint32_t result = alpha << 24;
            // Adding half of alpha rounds to nearest: a channel of 64 at alpha 128 becomes (16320
            // + 64) / 128 = 128. The cap catches a channel larger than its alpha, which would
            // spill into the next byte.
            for (int shift : {0, 8, 16})
                result |= std::min(255u, (channel(pixels[column], shift) * 255 + alpha / 2) / alpha) << shift;
            pixels[column] = result;
        }
    }
}

void compositeOver(SDL_Surface& destination, const SDL_Surface& source, int x, int y) {
    // Clips the source to the destination. With x = -3 the loop starts at source column 3, which
    // lands in column 0; a source lying wholly outside leaves an empty range.
    const int firstRow = std::max(0, -y);
    const int lastRow = std::min(source.h, destination.h - y);
    const int firstColumn = std::max(0, -x);
    const int lastColumn = std::min(source.w, destination.w - x);
    for (int row = firstRow; row < lastRow; ++row) {
        const std::uint32_t* from = pixelRow(source, row);
        std::uint32_t* to = pixelRow(destination, row + y);
        for (int column = firstColumn; column < lastColumn; ++column)
            to[column + x] = blendOver(to[column + x], from[column]);
    }
}

// Each output pixel takes the highest alpha found within a disc of `radius` around it, so soft
// edges stay soft. Source pixel (x, y) corresponds to (x + radius, y + radius) in the result. The
// work per pixel grows with the square of the radius.
SurfacePtr grownSilhouette(const SDL_Surface& surface, int radius, std::uint32_t color) {
    SurfacePtr grown = makeCanvas(surface.w + 2 * radius, surface.h + 2 * radius);
    for (int row = 0; row < grown->h; ++row) {
        std::uint32_t* to = pixelRow(*grown, row);
        for (int column = 0; column < grown->w; ++column) {
            std::uint32_t alpha = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                const int y = row - radius + dy;
                if (y < 0 || y >= surface.h) continue;
                const std::uint32_t* from = pixelRow(surface, y);
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int x = column - radius + dx;
                    // The distance test makes the reach round: radius 1 accepts the centre and its
                    // four direct neighbours but not the diagonals, where 1 + 1 > 1.
                    if (x >= 0 && x < surface.w && dx * dx + dy * dy <= radius * radius)
                        alpha = std::max(alpha, channel(from[x], 24));
                }
            }
            to[column] = (alpha << 24) | (color & 0xFFFFFFu);
        }
    }
    return grown;
}

// Replaces pixels without blending or clipping, so the caller must keep both rectangles inside
// their surfaces.
void copyRect(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& destination, int x, int y) {
    for (int row = 0; row < from.h; ++row) {
        const std::uint32_t* start = pixelRow(source, from.y + row) + from.x;
        std::copy(start, start + from.w, pixelRow(destination, y + row) + x);
    }
}

SDL_Rect opaqueBounds(const SDL_Surface& surface) {
    // The bounds start inside out so that the first visible pixel sets all four; right stays -1
    // when there is none.
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int row = 0; row < surface.h; ++row) {
        const std::uint32_t* pixels = pixelRow(surface, row);
        for (int column = 0; column < surface.w; ++column) {
            if (channel(pixels[column], 24) == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return SDL_Rect{0, 0, 0, 0};
    // Both edges are inclusive, hence the + 1: a single pixel in column 5 has width 1.
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace emojiart
