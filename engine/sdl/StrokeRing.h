#pragma once

#include "engine/display/Geometry.h"

#include <span>
#include <vector>

namespace engine {

// A band `width` wide centred on a closed outline, with mitred corners
// (limited, so sharp spikes stay short). Appends two vertices per outline
// point, outer and inner, and the indices of the band's triangles.
void appendStrokeRing(std::span<const Point> outline, double width, std::vector<Point>& vertices,
                      std::vector<int>& indices);

}  // namespace engine
