#pragma once

#include "engine/display/DisplayList.h"
#include "engine/sdl/GeometryBuffer.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {

// Draws textured quads: sheet frames, cached text and particle emitters
// (all of an emitter's particles in one call).
class SpritePainter final {
public:
    SpritePainter(SDL_Renderer* renderer, SdlTextCache& textCache, SdlImageLoader& images);

    // `toPixels` maps the node's local units to device pixels.
    void drawImage(const Node& node, const DisplayList::Box& box, const Affine& toPixels, double alpha);
    void drawText(const Node& node, const Affine& toPixels, double alpha);
    void drawEmitter(const Node& node, const Affine& toPixels, double alpha);

private:
    // Corners of `local`, textured with the `source` rectangle in 0..1 units.
    void addQuad(const Affine& toPixels, const DisplayList::Box& local, const DisplayList::Box& source,
                 SDL_Color color);
    // A round texture's particle, `half` its size's half, on the octagon around its circle.
    void addOctagon(const Affine& toPixels, double half, SDL_Color color);
    void setBlendMode(SDL_Texture* texture, int glSource, int glDestination);

    SDL_Renderer* renderer;
    SdlTextCache& textCache;
    SdlImageLoader& images;
    GeometryBuffer buffer;
};

}  // namespace engine
