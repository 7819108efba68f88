#pragma once

#include "engine/display/ContentMetrics.h"
#include "engine/display/DisplayList.h"
#include "engine/sdl/ShapePainter.h"
#include "engine/sdl/SpritePainter.h"

#include <optional>

namespace engine {

// Walks a display list from its root and draws every visible node in
// order, transforms composed down the tree and alpha multiplied down it,
// over the background color unless opaque fills hide every pixel; a
// clipping group's children are cut at its frame.
class SdlSceneRenderer final {
public:
    SdlSceneRenderer(SDL_Renderer* renderer, SdlTextCache& textCache, SdlImageLoader& images);

    void draw(const DisplayList& displayList, const ContentMetrics& metrics, Color background);

private:
    void clear(Color background);
    void drawNode(const DisplayList& displayList, NodeHandle handle, const Affine& parentToPixels,
                  double parentAlpha);
    void drawContent(const DisplayList& displayList, const Node& node, const Affine& toPixels, double alpha);
    void drawChildrenClipped(const DisplayList& displayList, const Node& node, const Affine& toPixels, double alpha);

    SDL_Renderer* renderer;
    std::optional<SDL_Rect> clip;  // the innermost clipping frame being drawn, in pixels
    ShapePainter shapes;
    SpritePainter sprites;
};

}  // namespace engine
