#include "engine/display/OpaqueCover.h"

#include "engine/display/ConvexPolygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// A circle counts by a polygon inside it, its corners on the circle.
constexpr int circleCorners = 64;
// A circle is drawn with at most this many corners, so its drawn outline
// lies no deeper inside it than this polygon's chords.
constexpr int mostDrawnCircleCorners = 512;
// What rounding leaves where two shapes' insets meet.
constexpr double sliverWidth = 0.01;

bool isSliver(const Polygon& polygon) {
    if (polygon.size() < 3) return true;
    double perimeter = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        perimeter += std::hypot(q.x - p.x, q.y - p.y);
    }
    // Every point of a convex polygon lies within 2 * area / perimeter of its edges.
    return 2.0 * std::abs(signedArea(polygon)) < sliverWidth * perimeter;
}

// What of the pieces lies outside a convex shape.
std::vector<Polygon> subtract(const std::vector<Polygon>& pieces, const std::vector<HalfPlane>& shape) {
    std::vector<Polygon> left;
    for (const Polygon& piece : pieces) {
        Polygon inside = piece;
        for (const HalfPlane& edge : shape) {
            Polygon outside = keepOutside(inside, edge);
            if (!isSliver(outside)) left.push_back(std::move(outside));
            inside = keepInside(inside, edge);
            if (isSliver(inside)) break;
        }
    }
    return left;
}

bool isOpaque(const Paint& paint) {
    switch (paint.kind) {
    case Paint::Kind::none: return false;
    case Paint::Kind::solid: return paint.color.a >= 1.0;
    case Paint::Kind::gradient: return paint.color.a >= 1.0 && paint.toColor.a >= 1.0;
    }
    return false;
}

// The node's filled outline in its own units, if it is one the cover counts.
Polygon coveringOutline(const DisplayList& displayList, const Node& node) {
    switch (node.kind) {
    case NodeKind::circle: {
        Polygon corners;
        for (int i = 0; i < circleCorners; ++i) {
            const double angle = 2.0 * M_PI * i / circleCorners;
            corners.push_back({node.radius * std::cos(angle), node.radius * std::sin(angle)});
        }
        return corners;
    }
    case NodeKind::rect: {
        const std::optional<DisplayList::Box> box = displayList.localBounds(node);
        if (!box) return {};
        return {{box->left, box->top}, {box->right, box->top}, {box->right, box->bottom}, {box->left, box->bottom}};
    }
    case NodeKind::polygon:
        return node.points.size() >= 3 && isConvex(node.points) ? node.points : Polygon{};
    default:
        return {};
    }
}

class CoverWalk {
public:
    CoverWalk(const DisplayList& list, const DisplayList::Box& area, double insideMargin)
        : displayList(list),
          uncovered{{{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}},
          margin(insideMargin) {}

    // A node that is not wholly opaque lets what is under it show through
    // all its children; a clipping group's children cover its frame at most,
    // and are left out.
    void visit(NodeHandle handle, const Affine& parentToPixels) {
        const Node* node = displayList.get(handle);
        if (!node || !node->isVisible || node->alpha < 1.0 || uncovered.empty()) return;
        const Affine toPixels = parentToPixels.then(node->localTransform());
        if (isOpaque(node->fill)) cover(*node, toPixels);
        if (node->clipsChildren) return;
        for (NodeHandle child : node->children) visit(child, toPixels);
    }

    bool isCovered() const { return uncovered.empty(); }

private:
    void cover(const Node& node, const Affine& toPixels) {
        const Polygon outline = coveringOutline(displayList, node);
        if (outline.empty() || !toPixels.isInvertible()) return;
        Polygon shape;
        for (const Point& point : outline) shape.push_back(toPixels.apply(point));
        double inset = margin;
        if (node.kind == NodeKind::circle)
            inset += node.radius * std::max(toPixels.scaleX(), toPixels.scaleY()) *
                     (1.0 - std::cos(M_PI / mostDrawnCircleCorners));
        uncovered = subtract(uncovered, insetEdges(shape, inset));
    }

    const DisplayList& displayList;
    std::vector<Polygon> uncovered;
    double margin;
};

}  // namespace

bool isCoveredOpaquely(const DisplayList& displayList, const Affine& toPixels, const DisplayList::Box& area,
                       double margin) {
    CoverWalk walk(displayList, area, margin);
    walk.visit(displayList.root(), toPixels);
    return walk.isCovered();
}

}  // namespace engine
