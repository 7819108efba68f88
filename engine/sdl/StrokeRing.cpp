/*
 * Builds a stroke as a closed ring of triangles. Each outline point gets a direction halfway
 * between the normals of its two edges, and a vertex on either side along it; a second pass joins
 * neighbouring pairs.
 */
#include "engine/sdl/StrokeRing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double miterLimit = 4.0;  // times half the width

Point unitNormal(Point from, Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0.0) return {0.0, 0.0};
    // An edge running right gives (0, -1), which points outward when the outline goes clockwise
    // with y down.
    return {dy / length, -dx / length};
}

}  // namespace

void appendStrokeRing(std::span<const Point> outline, double width, std::vector<Point>& vertices,
                      std::vector<int>& indices) {
    const std::size_t count = outline.size();
    if (count < 2 || width <= 0.0) return;
    // Indices start after the vertices already there, so several shapes can share the vectors.
    const int base = static_cast<int>(vertices.size());
    const double half = width / 2.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point previous = outline[(i + count - 1) % count];
        const Point current = outline[i];
        const Point next = outline[(i + 1) % count];
        const Point incoming = unitNormal(previous, current);
        const Point outgoing = unitNormal(current, next);
        Point miter{incoming.x + outgoing.x, incoming.y + outgoing.y};
        const double miterLength = std::hypot(miter.x, miter.y);
        double offset = half;
        // An outline that doubles straight back has opposite normals that cancel out, leaving no
        // direction to normalize.
        if (miterLength < 1e-9) {
            miter = incoming;
        } else {
            miter = {miter.x / miterLength, miter.y / miterLength};
            const double cosine = miter.x * incoming.x + miter.y * incoming.y;
            // A right angle has cosine 0.707 and so an offset of 1.414 halves; below cosine 0.25
            // the limit takes over.
            offset = std::min(half / std::max(cosine, 1e-9), half * miterLimit);
        }
        vertices.push_back({current.x + miter.x * offset, current.y + miter.y * offset});
        vertices.push_back({current.x - miter.x * offset, current.y - miter.y * offset});
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int outer = base + static_cast<int>(2 * i);
        // The modulo joins the last point to the first.
        const int nextOuter = base + static_cast<int>(2 * ((i + 1) % count));
        indices.insert(indices.end(), {outer, outer + 1, nextOuter, outer + 1, nextOuter + 1, nextOuter});
    }
}

}  // namespace engine
