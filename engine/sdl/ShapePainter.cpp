#include "engine/sdl/ShapePainter.h"

#include "engine/sdl/ShapeOutline.h"
#include "engine/sdl/StrokeRing.h"

#include <algorithm>

namespace engine {

namespace {

double pixelLength(const Affine& toPixels, double length) {
    return length * std::max(toPixels.scaleX(), toPixels.scaleY());
}

Color mix(const Color& from, const Color& to, double t) {
    t = Color::clampUnit(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

SDL_Color colorAt(const Paint& paint, const DisplayList::Box& bounds, Point local, double alpha) {
    if (paint.kind != Paint::Kind::gradient) return GeometryBuffer::toSdlColor(paint.color, alpha);
    const bool isAcross = paint.direction == GradientDirection::right;
    const double start = isAcross ? bounds.left : bounds.top;
    const double span = isAcross ? bounds.right - bounds.left : bounds.bottom - bounds.top;
    const double t = span > 0.0 ? ((isAcross ? local.x : local.y) - start) / span : 0.0;
    return GeometryBuffer::toSdlColor(mix(paint.color.clamped(), paint.toColor.clamped(), t), alpha);
}

}  // namespace

void ShapePainter::drawCircle(const Node& node, const Affine& toPixels, double alpha) {
    if (node.radius <= 0.0) return;
    outline.clear();
    const double outerRadius = node.radius + std::max(node.stroke.width, 0.0) / 2.0;
    appendCircleOutline(outline, node.radius, circleSegments(pixelLength(toPixels, outerRadius)));
    addConvexFan();
    fillOutline(node.fill, {-node.radius, -node.radius, node.radius, node.radius}, toPixels, alpha);
    strokeOutline(node.stroke, toPixels, alpha);
}

void ShapePainter::drawRect(const Node& node, const DisplayList::Box& box, const Affine& toPixels, double alpha) {
    if (box.right <= box.left || box.bottom <= box.top) return;
    outline.clear();
    if (node.kind == NodeKind::roundedRect) {
        const int segments = std::max(2, circleSegments(pixelLength(toPixels, node.cornerRadius)) / 4);
        appendRoundedRectOutline(outline, box, node.cornerRadius, segments);
    } else {
        appendRectOutline(outline, box);
    }
    addConvexFan();
    fillOutline(node.fill, box, toPixels, alpha);
    strokeOutline(node.stroke, toPixels, alpha);
}

void ShapePainter::drawPolygon(const Node& node, const Affine& toPixels, double alpha) {
    if (node.points.size() < 3) return;
    outline.assign(node.points.begin(), node.points.end());
    triangles.clear();
    earClipper.triangulate(outline, triangles);
    fillOutline(node.fill, {-node.width / 2.0, -node.height / 2.0, node.width / 2.0, node.height / 2.0}, toPixels,
                alpha);
    strokeOutline(node.stroke, toPixels, alpha);
}

void ShapePainter::addConvexFan() {
    triangles.clear();
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) triangles.insert(triangles.end(), {0, i, i + 1});
}

void ShapePainter::fillOutline(const Paint& paint, const DisplayList::Box& bounds, const Affine& toPixels,
                               double alpha) {
    if (paint.kind == Paint::Kind::none) return;
    buffer.clear();
    for (const Point& point : outline) buffer.addVertex(toPixels.apply(point), colorAt(paint, bounds, point, alpha));
    buffer.addIndices(triangles);
    buffer.submit(renderer, nullptr);
}

void ShapePainter::strokeOutline(const Stroke& stroke, const Affine& toPixels, double alpha) {
    if (stroke.width <= 0.0) return;
    ringVertices.clear();
    triangles.clear();
    appendStrokeRing(outline, stroke.width, ringVertices, triangles);
    const SDL_Color color = GeometryBuffer::toSdlColor(stroke.color, alpha);
    buffer.clear();
    for (const Point& point : ringVertices) buffer.addVertex(toPixels.apply(point), color);
    buffer.addIndices(triangles);
    buffer.submit(renderer, nullptr);
}

}  // namespace engine
