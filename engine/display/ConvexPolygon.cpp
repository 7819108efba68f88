/*
 * Clips convex polygons against half-planes. insetEdges turns a shape into the half-planes that
 * hold it, taking the corners' direction from signedArea so that either order works. keepInside
 * and keepOutside share keepSide, which flips the sign of the distance to choose the part it
 * keeps.
 */
#include "engine/display/ConvexPolygon.h"

#include <cmath>

namespace engine {

namespace {

double cross(Point origin, Point a, Point b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// `side` 1 keeps the inside, -1 the outside.
Polygon keepSide(const Polygon& polygon, const HalfPlane& plane, double side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        const double fromDistance = side * plane.distance(from);
        const double toDistance = side * plane.distance(to);
        if (fromDistance <= 0.0) kept.push_back(from);
        // Only a strict change of sign adds a crossing, since a corner on the line was already
        // kept above. Distances of -1 and 3 give t = -1 / (-1 - 3) = 0.25.
        if ((fromDistance < 0.0 && toDistance > 0.0) || (fromDistance > 0.0 && toDistance < 0.0)) {
            const double t = fromDistance / (fromDistance - toDistance);
            kept.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    return kept;
}

}  // namespace

double signedArea(const Polygon& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2.0;
}

bool isConvex(const Polygon& polygon) {
    bool hasLeftTurn = false;
    bool hasRightTurn = false;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Corners on a straight line give 0 and count as neither turn.
        const double turn = cross(polygon[i], polygon[(i + 1) % count], polygon[(i + 2) % count]);
        hasLeftTurn = hasLeftTurn || turn > 0.0;
        hasRightTurn = hasRightTurn || turn < 0.0;
    }
    return count >= 3 && !(hasLeftTurn && hasRightTurn);
}

std::vector<HalfPlane> insetEdges(const Polygon& polygon, double inset) {
    const double orientation = signedArea(polygon) > 0.0 ? 1.0 : -1.0;
    std::vector<HalfPlane> edges;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        // A repeated corner has no direction, and its zero length would be divided by below.
        if (length <= 0.0) continue;
        // The normal points outwards: with positive area, the edge from (0, 0) to (4, 0) gets (0,
        // -1), and an inset of 1 makes the limit -1, which keeps y >= 1.
        const Point normal{orientation * (q.y - p.y) / length, -orientation * (q.x - p.x) / length};
        edges.push_back({normal, normal.x * p.x + normal.y * p.y - inset});
    }
    return edges;
}

Polygon keepInside(const Polygon& polygon, const HalfPlane& plane) { return keepSide(polygon, plane, 1.0); }
Polygon keepOutside(const Polygon& polygon, const HalfPlane& plane) { return keepSide(polygon, plane, -1.0); }

}  // namespace engine
