/*
 * Appends the corner points of circles, rectangles and rounded rectangles to a caller's vector, in
 * local units. The last point is not joined back to the first by a repeat; users of the outline
 * wrap around instead. Curves become chords, with circleSegments() choosing how many from the
 * radius in pixels.
 */
#include "engine/sdl/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double maxChordError = 0.25;  // pixels

void appendDistinct(std::vector<Point>& outline, Point point) {
    if (!outline.empty() && std::abs(outline.back().x - point.x) < 1e-9 && std::abs(outline.back().y - point.y) < 1e-9)
        return;
    outline.push_back(point);
}

// The shape's own points begin at first, so earlier contents of the vector are left alone.
void dropClosingDuplicate(std::vector<Point>& outline, std::size_t first) {
    if (outline.size() - first < 2) return;
    const Point& start = outline[first];
    const Point& end = outline.back();
    if (std::abs(start.x - end.x) < 1e-9 && std::abs(start.y - end.y) < 1e-9) outline.pop_back();
}

}  // namespace

// A chord spanning 1/n of a circle strays from the arc by r * (1 - cos(pi / n)); solving for n at
// the allowed error gives the formula. A radius of 100 pixels gives 44.4, rounded up to 45. Tiny
// radii return early, which also keeps the acos argument in range.
int circleSegments(double pixelRadius) {
    if (pixelRadius <= maxChordError * 2.0) return 12;
    const double segments = M_PI / std::acos(1.0 - maxChordError / pixelRadius);
    return std::clamp(static_cast<int>(std::ceil(segments)), 12, 512);
}

void appendCircleOutline(std::vector<Point>& outline, double radius, int segments) {
    for (int i = 0; i < segments; ++i) {
        const double angle = 2.0 * M_PI * i / segments;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
}

void appendRectOutline(std::vector<Point>& outline, const DisplayList::Box& box) {
    outline.push_back({box.left, box.top});
    outline.push_back({box.right, box.top});
    outline.push_back({box.right, box.bottom});
    outline.push_back({box.left, box.bottom});
}

void appendRoundedRectOutline(std::vector<Point>& outline, const DisplayList::Box& box, double cornerRadius,
                              int segmentsPerCorner) {
    // The box must not be inverted, as std::clamp needs an upper bound of at least 0. A 40 by 10
    // box with corner radius 8 gets 5.
    const double radius =
        std::clamp(cornerRadius, 0.0, std::min(box.right - box.left, box.bottom - box.top) / 2.0);
    if (radius <= 0.0 || segmentsPerCorner < 1) {
        appendRectOutline(outline, box);
        return;
    }
    // Corner centres in clockwise order, each with the angle its arc starts at.
    const Point centres[4] = {{box.right - radius, box.top + radius},
                              {box.right - radius, box.bottom - radius},
                              {box.left + radius, box.bottom - radius},
                              {box.left + radius, box.top + radius}};
    const std::size_t first = outline.size();
    for (int corner = 0; corner < 4; ++corner) {
        const double startAngle = -M_PI / 2.0 + corner * M_PI / 2.0;
        // Both ends of each arc are included, so neighboring arcs can meet in one point. A 20 by
        // 20 box with radius 10 and 2 segments per corner makes 12 points: three repeats are
        // skipped while appending and the closing one is dropped afterwards, leaving 8.
        for (int step = 0; step <= segmentsPerCorner; ++step) {
            const double angle = startAngle + (M_PI / 2.0) * step / segmentsPerCorner;
            appendDistinct(outline, {centres[corner].x + radius * std::cos(angle),
                                     centres[corner].y + radius * std::sin(angle)});
        }
    }
    dropClosingDuplicate(outline, first);
}

}  // namespace engine
