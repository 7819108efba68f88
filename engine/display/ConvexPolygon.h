#pragma once

#include "engine/display/Geometry.h"

#include <vector>

namespace engine {

// Plane geometry on convex polygons, corners in order either way round.
using Polygon = std::vector<Point>;

// Positive for corners counterclockwise on a y-up plane.
double signedArea(const Polygon& polygon);
bool isConvex(const Polygon& polygon);

// The points where normal . p <= limit.
struct HalfPlane {
    Point normal;
    double limit = 0.0;
    double distance(Point point) const { return normal.x * point.x + normal.y * point.y - limit; }
};

// A convex polygon's edges as half-planes holding it, each moved `inset` inwards.
std::vector<HalfPlane> insetEdges(const Polygon& polygon, double inset);
// The part of a convex polygon inside a half-plane, or outside it.
Polygon keepInside(const Polygon& polygon, const HalfPlane& plane);
Polygon keepOutside(const Polygon& polygon, const HalfPlane& plane);

}  // namespace engine
