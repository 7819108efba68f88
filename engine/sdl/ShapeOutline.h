#pragma once

#include "engine/display/DisplayList.h"
#include "engine/display/Geometry.h"

#include <vector>

namespace engine {

// Closed outlines of the drawable shapes in local units, clockwise on a
// y-down screen, with no repeated points (strokes need non-zero edges).

// Segments a circle needs so its chords stay within a fraction of a pixel.
int circleSegments(double pixelRadius);
void appendCircleOutline(std::vector<Point>& outline, double radius, int segments);
void appendRectOutline(std::vector<Point>& outline, const DisplayList::Box& box);
// The corner radius is limited to half the shorter side.
void appendRoundedRectOutline(std::vector<Point>& outline, const DisplayList::Box& box, double cornerRadius,
                              int segmentsPerCorner);

}  // namespace engine
