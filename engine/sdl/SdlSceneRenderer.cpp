/*
 * Draws a display list by walking its tree from the root, handing shapes to one helper and images,
 * text and emitters to another. On the way down each node combines its transform and alpha with
 * its parent's, so the helpers receive final pixel transforms and opacities. The current clip is
 * kept as a member, narrowed on entering a clipping node and put back on leaving it. A node's own
 * content comes before its children, and children follow in list order, so later ones land on top.
 */
#include "engine/sdl/SdlSceneRenderer.h"

#include "engine/display/OpaqueCover.h"
#include "engine/sdl/GeometryBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far inside its outline a fill is solid: half a pixel of soft edge, a
// quarter of a circle's chords, and a quarter to spare.
constexpr double solidFillMargin = 1.0;

}  // namespace

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* sdlRenderer, SdlTextCache& textCache, SdlImageLoader& images)
    : renderer(sdlRenderer), shapes(sdlRenderer), sprites(sdlRenderer, textCache, images) {}

void SdlSceneRenderer::draw(const DisplayList& displayList, const ContentMetrics& metrics, Color background) {
    // Only clipping groups clip, so what lies beyond the visible area shows
    // in the bars beside a landscape screen's column.
    const Affine contentToPixels = metrics.toPixels();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const DisplayList::Box window{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    shapes.setTarget(window);
    // Clearing is skipped when opaque content already hides the whole window, which saves filling
    // every pixel twice.
    if (!isCoveredOpaquely(displayList, contentToPixels, window, solidFillMargin)) clear(background);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    drawNode(displayList, displayList.root(), contentToPixels, 1.0);
}

void SdlSceneRenderer::clear(Color background) {
    const SDL_Color clear = GeometryBuffer::toSdlColor(background, 1.0);
    // The background is written fully opaque, whatever its own alpha.
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
}

void SdlSceneRenderer::drawNode(const DisplayList& displayList, NodeHandle handle, const Affine& parentToPixels,
                                double parentAlpha) {
    const Node* node = displayList.get(handle);
    if (!node || !node->isVisible) return;
    // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is
    // skipped, as no child can raise it again.
    const double alpha = parentAlpha * Color::clampUnit(node->alpha);
    if (alpha <= 0.0) return;
    const Affine toPixels = parentToPixels.then(node->localTransform());
    drawContent(displayList, *node, toPixels, alpha);
    if (node->clipsChildren) {
        drawChildrenClipped(displayList, *node, toPixels, alpha);
        return;
    }
    for (NodeHandle child : node->children) drawNode(displayList, child, toPixels, alpha);
}

// Frames are upright: a clip is the pixel box of the frame's corners, within any clip around it.
void SdlSceneRenderer::drawChildrenClipped(const DisplayList& displayList, const Node& node, const Affine& toPixels,
                                           double alpha) {
    // Opposite corners are sorted with min and max because a negative scale swaps them.
    const Point a = toPixels.apply({0.0, 0.0});
    const Point b = toPixels.apply({node.width, node.height});
    const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
    // Edges are rounded before the width is taken. A frame from 10.4 to 20.6 covers 10 to 21, and
    // a neighbour starting at 20.6 also begins at 21, leaving no gap or overlap.
    SDL_Rect frame{left, top, static_cast<int>(std::lround(std::max(a.x, b.x))) - left,
                   static_cast<int>(std::lround(std::max(a.y, b.y))) - top};
    const std::optional<SDL_Rect> outer = clip;
    // Nothing of the children could show here, so they are skipped before the clip is touched and
    // there is nothing to restore.
    if (outer && !SDL_IntersectRect(&*outer, &frame, &frame)) return;
    if (frame.w <= 0 || frame.h <= 0) return;
    clip = frame;
    SDL_RenderSetClipRect(renderer, &frame);
    for (NodeHandle child : node.children) drawNode(displayList, child, toPixels, alpha);
    // Restoring both the member and SDL's clip keeps this frame from cutting off siblings drawn
    // next. With no outer clip, null turns clipping off.
    clip = outer;
    SDL_RenderSetClipRect(renderer, outer ? &*outer : nullptr);
}

void SdlSceneRenderer::drawContent(const DisplayList& displayList, const Node& node, const Affine& toPixels,
                                   double alpha) {
    switch (node.kind) {
    case NodeKind::group:
        return;
    case NodeKind::circle:
        shapes.drawCircle(node, toPixels, alpha);
        return;
    case NodeKind::rect:
    case NodeKind::roundedRect:
        // A node without local bounds draws nothing; images below follow the same rule.
        if (auto box = displayList.localBounds(node)) shapes.drawRect(node, *box, toPixels, alpha);
        return;
    case NodeKind::polygon:
        shapes.drawPolygon(node, toPixels, alpha);
        return;
    case NodeKind::image:
        if (auto box = displayList.localBounds(node)) sprites.drawImage(node, *box, toPixels, alpha);
        return;
    case NodeKind::text:
        sprites.drawText(node, toPixels, alpha);
        return;
    case NodeKind::emitter:
        sprites.drawEmitter(node, toPixels, alpha);
        return;
    }
}

}  // namespace engine
