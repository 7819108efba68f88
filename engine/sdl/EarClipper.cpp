/*
 * Cuts a polygon into triangles by ear clipping. `remaining` holds the indices of the corners not
 * yet cut off; triangulate goes round it, asks isEar about each corner in turn, and removes an ear
 * after emitting its triangle. A polygon of n corners adds n - 2 triangles to `indices`, whose
 * earlier content is kept.
 */
#include "engine/sdl/EarClipper.h"

namespace engine {

namespace {

double cross(Point origin, Point p, Point q) {
    return (p.x - origin.x) * (q.y - origin.y) - (p.y - origin.y) * (q.x - origin.x);
}

// Shoelace sum; j starts at the last corner so the closing edge counts. The square (0,0), (1,0),
// (1,1), (0,1) gives 1, and the reverse order -1.
double signedArea(std::span<const Point> polygon) {
    double area = 0.0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    return area / 2.0;
}

// Multiplying by the winding lets one test serve both directions. A point on an edge counts as
// inside, so a corner that merely touches the triangle stops it from being an ear.
bool isInsideTriangle(Point p, Point a, Point b, Point c, double winding) {
    return cross(a, b, p) * winding >= 0.0 && cross(b, c, p) * winding >= 0.0 && cross(c, a, p) * winding >= 0.0;
}

}  // namespace

bool EarClipper::isEar(std::span<const Point> polygon, std::size_t position, double winding) const {
    const std::size_t count = remaining.size();
    // Adding count first keeps the unsigned index from going below zero at position 0.
    const int previous = remaining[(position + count - 1) % count];
    const int current = remaining[position];
    const int next = remaining[(position + 1) % count];
    const Point a = polygon[static_cast<std::size_t>(previous)];
    const Point b = polygon[static_cast<std::size_t>(current)];
    const Point c = polygon[static_cast<std::size_t>(next)];
    if (cross(a, b, c) * winding <= 0.0) return false;  // reflex or flat
    for (int other : remaining) {
        if (other == previous || other == current || other == next) continue;
        if (isInsideTriangle(polygon[static_cast<std::size_t>(other)], a, b, c, winding)) return false;
    }
    return true;
}

void EarClipper::triangulate(std::span<const Point> polygon, std::vector<int>& indices) {
    if (polygon.size() < 3) return;
    const double winding = signedArea(polygon) < 0.0 ? -1.0 : 1.0;
    remaining.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) remaining.push_back(static_cast<int>(i));

    std::size_t position = 0;
    std::size_t triesSinceEar = 0;
    while (remaining.size() > 3) {
        if (isEar(polygon, position, winding)) {
            const std::size_t count = remaining.size();
            indices.push_back(remaining[(position + count - 1) % count]);
            indices.push_back(remaining[position]);
            indices.push_back(remaining[(position + 1) % count]);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(position));
            // After the erase, position already names the following corner; it wraps to 0 when the
            // last one was cut.
            position %= remaining.size();
            triesSinceEar = 0;
            continue;
        }
        position = (position + 1) % remaining.size();
        // A self-crossing outline has no ears left; fan the rest rather than spin.
        if (++triesSinceEar > remaining.size()) {
            // Reached with five corners left after six misses in a row; corner 0 is then joined to
            // 1-2, 2-3 and 3-4.
            for (std::size_t i = 1; i + 1 < remaining.size(); ++i) {
                indices.push_back(remaining[0]);
                indices.push_back(remaining[i]);
                indices.push_back(remaining[i + 1]);
            }
            return;
        }
    }
    indices.insert(indices.end(), remaining.begin(), remaining.end());
}

}  // namespace engine
