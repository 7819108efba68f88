/*
 * Gathers vertices and triangle indices in memory and passes them to SDL_RenderGeometry. The
 * numbers addVertex returns are what addTriangle and addIndices expect, and they hold until the
 * buffer is cleared. draw can be called for several index ranges, each with its own texture, while
 * submit draws everything and starts afresh.
 */
#include "engine/sdl/GeometryBuffer.h"

#include <cmath>

namespace engine {

namespace {

// Rounds rather than truncates: 0.5 gives 127.5 and so 128.
Uint8 toByte(double unit) { return static_cast<Uint8>(std::lround(Color::clampUnit(unit) * 255.0)); }

}  // namespace

void GeometryBuffer::clear() {
    vertices.clear();
    indices.clear();
}

int GeometryBuffer::addVertex(Point pixel, SDL_Color color, Point textureCoordinate) {
    vertices.push_back({{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                        color,
                        {static_cast<float>(textureCoordinate.x), static_cast<float>(textureCoordinate.y)}});
    return static_cast<int>(vertices.size()) - 1;
}

void GeometryBuffer::addTriangle(int first, int second, int third) { indices.insert(indices.end(), {first, second, third}); }

void GeometryBuffer::draw(SDL_Renderer* renderer, SDL_Texture* texture, std::size_t first, std::size_t end) const {
    // Indices count from the start of the buffer, so all vertices go along even for a part of the
    // triangles.
    if (first < end)
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data() + first,
                           static_cast<int>(end - first));
}

void GeometryBuffer::submit(SDL_Renderer* renderer, SDL_Texture* texture) {
    draw(renderer, texture, 0, indices.size());
    clear();
}

SDL_Color GeometryBuffer::toSdlColor(const Color& color, double alpha) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(Color::clampUnit(color.a) * alpha)};
}

// Colour channels are scaled by the opacity too: white with a 0.5 at alpha 0.5 has opacity 0.25,
// so all four bytes are 64.
SDL_Color GeometryBuffer::toPremultipliedSdlColor(const Color& color, double alpha) {
    const double opacity = Color::clampUnit(color.a) * Color::clampUnit(alpha);
    return {toByte(color.r * opacity), toByte(color.g * opacity), toByte(color.b * opacity), toByte(opacity)};
}

}  // namespace engine
