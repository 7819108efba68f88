#pragma once

#include "engine/display/Geometry.h"

#include <span>
#include <vector>

namespace engine {

// Splits a simple polygon, convex or concave and of either winding, into
// triangles. Keeps its scratch space so a frame's polygons don't allocate.
class EarClipper final {
public:
    // Appends three indices into `polygon` per triangle.
    void triangulate(std::span<const Point> polygon, std::vector<int>& indices);

private:
    bool isEar(std::span<const Point> polygon, std::size_t position, double winding) const;

    std::vector<int> remaining;
};

}  // namespace engine
