/*
 * Finds each corner's offset by adding the outward unit normals of its two edges and stretching
 * the sum's direction until it moves both edges by one. For a right angle with normals (1,0) and
 * (0,1) the cosine is 0.707, the scale 1.414 and the miter (1,1).
 */
#include "engine/sdl/OutlineMiters.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double miterLimit = 4.0;

Point unitNormal(Point from, Point to, double side) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Repeated points have no direction; the zero normal leaves the corner to its other edge.
    if (length <= 0.0) return {0.0, 0.0};
    return {side * dy / length, -side * dx / length};
}

}  // namespace

void outwardMiters(std::span<const Point> outline, std::vector<Point>& miters) {
    miters.clear();
    const std::size_t count = outline.size();
    if (count < 2) return;
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % count];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    const double side = twiceArea >= 0.0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point incoming = unitNormal(outline[(i + count - 1) % count], outline[i], side);
        const Point outgoing = unitNormal(outline[i], outline[(i + 1) % count], side);
        Point miter{incoming.x + outgoing.x, incoming.y + outgoing.y};
        const double length = std::hypot(miter.x, miter.y);
        // The normals cancel where the outline doubles back, leaving no direction to scale.
        if (length < 1e-9) {
            miters.push_back(incoming);
            continue;
        }
        miter = {miter.x / length, miter.y / length};
        const Point edge = incoming.x == 0.0 && incoming.y == 0.0 ? outgoing : incoming;
        const double cosine = miter.x * edge.x + miter.y * edge.y;
        // The limit takes over once the cosine falls below 0.25.
        const double scale = std::min(1.0 / std::max(cosine, 1e-9), miterLimit);
        miters.push_back({miter.x * scale, miter.y * scale});
    }
}

}  // namespace engine
