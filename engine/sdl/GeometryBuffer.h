#pragma once

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

#include <SDL2/SDL.h>

#include <span>
#include <vector>

namespace engine {

// Vertices and indices for one SDL_RenderGeometry call, kept between calls
// so drawing a frame doesn't allocate once the buffers have grown.
class GeometryBuffer final {
public:
    void clear();
    // Returns the new vertex's index.
    int addVertex(Point pixel, SDL_Color color, Point textureCoordinate = {});
    void addTriangle(int first, int second, int third);
    void addIndices(std::span<const int> more) { indices.insert(indices.end(), more.begin(), more.end()); }
    std::size_t indexCount() const { return indices.size(); }
    // Draws the triangles of the indices from `first` up to `end`, keeping the buffer.
    void draw(SDL_Renderer* renderer, SDL_Texture* texture, std::size_t first, std::size_t end) const;
    // Draws and empties the buffer.
    void submit(SDL_Renderer* renderer, SDL_Texture* texture);

    static SDL_Color toSdlColor(const Color& color, double alpha);
    // For tinting premultiplied textures.
    static SDL_Color toPremultipliedSdlColor(const Color& color, double alpha);

private:
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
