/*
 * Triangulates convex and concave polygons with EarClipper and checks the index count and the
 * covered area. The triangles' areas come from cross products and the polygon's from the shoelace
 * sum, so the two totals are reached independently. One clipper serves all the polygons in turn,
 * so nothing it keeps from one may show in the next.
 */
#include "engine/sdl/EarClipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

double triangleArea(Point a, Point b, Point c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

// Shoelace sum over the edges, with j one vertex behind i and starting at the last one to close
// the ring. Its sign depends on the winding, so abs drops it. The 10 by 10 square sums to 200 and
// gives 100.
double polygonArea(const std::vector<Point>& polygon) {
    double area = 0.0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    return std::abs(area) / 2.0;
}

// Ten vertices 36 degrees apart alternate between radius 10 and 4, which makes five tips with a
// concave corner between neighbours. Negating the angle reverses the winding.
std::vector<Point> star(bool isClockwise) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = (isClockwise ? 1.0 : -1.0) * M_PI * i / 5.0;
        const double radius = i % 2 == 0 ? 10.0 : 4.0;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Triangles that exactly tile the polygon cover its area with none overlapping
// or spilling outside, so their areas add up to the polygon's.
TEST(EarClipperTest, TrianglesTileConvexAndConcavePolygonsOfEitherWinding) {
    const std::vector<std::vector<Point>> polygons = {
        {{0, 0}, {4, 0}, {4, 3}},
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{40, 10}, {10, 10}, {10, 40}, {0, 40}, {0, 0}, {40, 0}},  // L from its far inner corner
        {{0, 0}, {0, 40}, {10, 40}, {10, 10}, {40, 10}, {40, 0}},  // same L, other winding
        star(true),
        star(false),
    };
    EarClipper clipper;
    for (const std::vector<Point>& polygon : polygons) {
        std::vector<int> indices;
        clipper.triangulate(polygon, indices);
        // A polygon of n vertices splits into n - 2 triangles: the six-cornered L gives 4, hence
        // 12 indices.
        ASSERT_EQ(indices.size(), 3 * (polygon.size() - 2));
        double covered = 0.0;
        for (std::size_t i = 0; i < indices.size(); i += 3)
            covered += triangleArea(polygon[static_cast<std::size_t>(indices[i])],
                                    polygon[static_cast<std::size_t>(indices[i + 1])],
                                    polygon[static_cast<std::size_t>(indices[i + 2])]);
        EXPECT_NEAR(covered, polygonArea(polygon), 1e-9) << polygon.size() << " vertices";
    }
}

}  // namespace
}  // namespace engine
