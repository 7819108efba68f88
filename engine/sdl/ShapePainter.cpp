/*
 * Draws circles, rectangles and polygons as triangles whose edges fade out in alpha. Each draw
 * method puts an outline in local units and its interior triangles into shared scratch vectors;
 * filling and stroking then map that outline to pixels and push its corners in or out along
 * miters. The triangles hold outline indices, so they must be rebuilt whenever the outline changes
 * and before it is filled. The stroke comes after the fill and covers its rim.
 */
#include "engine/sdl/ShapePainter.h"

#include "engine/display/ConvexPolygon.h"
#include "engine/sdl/OutlineMiters.h"
#include "engine/sdl/ShapeOutline.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

// Edges fade over one device pixel centred on the true edge, which smooths
// them without multisampling.
constexpr double halfFade = 0.5;
// An opaque interior fills the whole target when it holds every corner by this much.
constexpr double targetMargin = 1.0;

// Under unequal scaling the larger axis counts, so curves get enough segments for their longer
// side.
double pixelLength(const Affine& toPixels, double length) {
    return length * std::max(toPixels.scaleX(), toPixels.scaleY());
}

// Clamping t gives points outside the gradient's bounds the nearest end color.
Color mix(const Color& from, const Color& to, double t) {
    t = Color::clampUnit(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Point offset(Point point, Point miter, double distance) {
    return {point.x + miter.x * distance, point.y + miter.y * distance};
}

// Keeping the color and clearing only alpha stops the fade from darkening towards black.
SDL_Color transparent(SDL_Color color) { return {color.r, color.g, color.b, 0}; }

// The gradient runs across the bounds in local units, so it turns and scales with the shape. From
// left -50 to right 50, a point at x 25 gets t 0.75; bounds without extent give the first color.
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
    // The stroke's outer edge is the largest circle drawn, so it sets the segment count: radius 10
    // with stroke 4 counts as 12.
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
    // A polygon may be concave, where a fan from one corner would spill outside it.
    earClipper.triangulate(outline, triangles);
    // Gradient bounds come from the node's size centered on the origin, not from the points
    // themselves.
    fillOutline(node.fill, {-node.width / 2.0, -node.height / 2.0, node.width / 2.0, node.height / 2.0}, toPixels,
                alpha);
    strokeOutline(node.stroke, toPixels, alpha);
}

// Valid for convex outlines only. Five points give the triangles 0 1 2, 0 2 3 and 0 3 4.
void ShapePainter::addConvexFan() {
    triangles.clear();
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) triangles.insert(triangles.end(), {0, i, i + 1});
}

// Entries of pixels and miters match the outline index for index. Miters are taken after the
// transform, so offsets along them are in device pixels at any scale.
void ShapePainter::toPixelOutline(const Affine& toPixels) {
    pixels.clear();
    for (const Point& point : outline) pixels.push_back(toPixels.apply(point));
    outwardMiters(pixels, miters);
}

void ShapePainter::fillOutline(const Paint& paint, const DisplayList::Box& bounds, const Affine& toPixels,
                               double alpha) {
    if (paint.kind == Paint::Kind::none) return;
    toPixelOutline(toPixels);
    const bool isOpaque = GeometryBuffer::toSdlColor(paint.color, alpha).a == 255 &&
                          GeometryBuffer::toSdlColor(paint.toColor, alpha).a == 255;
    // A shape that covers the whole target needs no rim, so two triangles replace its full mesh.
    if (isOpaque && isTargetInside()) return fillTarget(paint, bounds, toPixels, alpha);
    const int count = static_cast<int>(pixels.size());
    buffer.clear();
    // Solid up to half a pixel inside, then a band fading to clear half a pixel outside.
    for (int i = 0; i < count; ++i)
        buffer.addVertex(offset(pixels[i], miters[i], -halfFade), colorAt(paint, bounds, outline[i], alpha));
    for (int i = 0; i < count; ++i)
        buffer.addVertex(offset(pixels[i], miters[i], halfFade),
                         transparent(colorAt(paint, bounds, outline[i], alpha)));
    // The inner ring was added first, so vertex i is outline point i and the triangles fit
    // unchanged. The faded twin of vertex i is count + i.
    buffer.addIndices(triangles);
    const std::size_t interiorEnd = buffer.indexCount();
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        // Two triangles join each edge to its faded twin, and the modulo closes the ring: with 4
        // points, the last edge uses 3 7 0 and 0 7 4.
        buffer.addTriangle(i, count + i, next);
        buffer.addTriangle(next, count + i, count + next);
    }
    // An opaque interior hides what is under it, so it is drawn without
    // reading that back; only its rim blends.
    if (isOpaque) drawUnblended(interiorEnd);
    // An opaque interior has just been drawn, so only the rim's indices remain; otherwise interior
    // and rim go out together.
    buffer.draw(renderer, nullptr, isOpaque ? interiorEnd : 0, buffer.indexCount());
    buffer.clear();
}

std::array<Point, 4> ShapePainter::targetCorners() const {
    return {{{target.left, target.top}, {target.right, target.top}, {target.right, target.bottom},
             {target.left, target.bottom}}};
}

// Testing against edges proves containment only for a convex shape, so others answer false and
// take the ordinary path. Once all four corners are inside a convex shape, the whole target is.
bool ShapePainter::isTargetInside() {
    interior.clear();
    for (std::size_t i = 0; i < pixels.size(); ++i) interior.push_back(offset(pixels[i], miters[i], -halfFade));
    if (!isConvex(interior)) return false;
    for (const HalfPlane& edge : insetEdges(interior, targetMargin))
        for (Point corner : targetCorners())
            if (edge.distance(corner) > 0.0) return false;
    return true;
}

void ShapePainter::fillTarget(const Paint& paint, const DisplayList::Box& bounds, const Affine& toPixels,
                              double alpha) {
    // The colors the shape's own corners would give there: a gradient is linear.
    buffer.clear();
    // Each corner is taken back to local units because the gradient is defined there.
    for (Point corner : targetCorners())
        buffer.addVertex(corner, colorAt(paint, bounds, toPixels.applyInverse(corner), alpha));
    buffer.addIndices(std::array{0, 1, 2, 0, 2, 3});
    drawUnblended(buffer.indexCount());
    buffer.clear();
}

// Drawing without a texture uses the renderer's draw blend mode, which is put back afterwards so
// later drawing still blends.
void ShapePainter::drawUnblended(std::size_t end) {
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blending);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    buffer.draw(renderer, nullptr, 0, end);
    SDL_SetRenderDrawBlendMode(renderer, blending);
}

void ShapePainter::strokeOutline(const Stroke& stroke, const Affine& toPixels, double alpha) {
    if (stroke.width <= 0.0 || outline.size() < 2) return;
    toPixelOutline(toPixels);
    // The stroke straddles the outline, half its width on each side.
    const double half = pixelLength(toPixels, stroke.width) / 2.0;
    // A stroke thinner than the fade keeps its ink by fading less.
    const double solidHalf = std::max(half - halfFade, 0.0);
    // A stroke 0.5 pixels wide has half 0.25, so its solid part vanishes and its alpha is halved;
    // fading over one pixel on each side then adds up to 0.5 pixels of ink. A stroke 4 wide is
    // solid for 3 pixels and its two fades supply the fourth.
    const SDL_Color color = GeometryBuffer::toSdlColor(stroke.color, alpha * std::min(1.0, half / halfFade));
    const int count = static_cast<int>(pixels.size());
    buffer.clear();
    // Per corner: solid outer and inner, then clear outer and inner.
    for (int i = 0; i < count; ++i) {
        buffer.addVertex(offset(pixels[i], miters[i], solidHalf), color);
        buffer.addVertex(offset(pixels[i], miters[i], -solidHalf), color);
        buffer.addVertex(offset(pixels[i], miters[i], solidHalf + 2 * halfFade), transparent(color));
        buffer.addVertex(offset(pixels[i], miters[i], -solidHalf - 2 * halfFade), transparent(color));
    }
    for (int i = 0; i < count; ++i) {
        const int at = 4 * i;
        const int next = 4 * ((i + 1) % count);
        // Three strips run along each edge: the solid middle from 0 to 1, the outer fade from 2 to
        // 0 and the inner fade from 1 to 3. Each strip is two triangles to the next corner's four
        // vertices, with the last corner wrapping to the first.
        for (auto [from, to] : {std::pair{0, 1}, {2, 0}, {1, 3}})
            buffer.addIndices(std::array{at + from, at + to, next + from, at + to, next + to, next + from});
    }
    buffer.submit(renderer, nullptr);
}

}  // namespace engine
