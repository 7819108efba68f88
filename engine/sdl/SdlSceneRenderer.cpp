#include "engine/sdl/SdlSceneRenderer.h"

namespace engine {

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* renderer, SdlTextCache& textCache, SdlImageLoader& images)
    : shapes(renderer), sprites(renderer, textCache, images) {}

void SdlSceneRenderer::draw(const DisplayList& displayList, const ContentMetrics& metrics) {
    // Content to device pixels; the visible area's origin lands on its screen
    // area's corner. Nothing is clipped, so what lies beyond the visible area
    // shows in the bars beside a landscape screen's column.
    const Affine contentToPixels{metrics.scale,
                                 0.0,
                                 0.0,
                                 metrics.scale,
                                 metrics.screenArea.left - metrics.originX * metrics.scale,
                                 metrics.screenArea.top - metrics.originY * metrics.scale};
    drawNode(displayList, displayList.root(), contentToPixels, 1.0);
}

void SdlSceneRenderer::drawNode(const DisplayList& displayList, NodeHandle handle, const Affine& parentToPixels,
                                double parentAlpha) {
    const Node* node = displayList.get(handle);
    if (!node || !node->isVisible) return;
    const double alpha = parentAlpha * Color::clampUnit(node->alpha);
    if (alpha <= 0.0) return;
    const Affine toPixels = parentToPixels.then(node->localTransform());
    drawContent(displayList, *node, toPixels, alpha);
    for (NodeHandle child : node->children) drawNode(displayList, child, toPixels, alpha);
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
