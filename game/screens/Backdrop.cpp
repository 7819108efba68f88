/*
 * Draws a gradient disc and a star field, and continues both over the bars beside the content
 * column. The bar polygons are children of the disc's circle node, which is how repainting and
 * hiding find them later from the disc's handle alone. They are cut from the disc's transform and
 * fill at the moment of drawing, so both must be set by then. Bar stars are drawn at the field's
 * density, but their handles are dropped.
 */
#include "game/screens/Backdrop.h"

#include "game/play/RandomNumberTable.h"

#include <cmath>

namespace game {

namespace {

using engine::Point;

// The dot product. With the unit axes used here it is the point's x or y, so a limit can be given
// in the polygon's own units.
double along(Point point, Point axis) { return point.x * axis.x + point.y * axis.y; }

// The part of a convex polygon where `side` * (along(point, axis) - limit) >= 0.
std::vector<Point> keepSide(const std::vector<Point>& polygon, Point axis, double limit, double side) {
    std::vector<Point> kept;
    // Walks the edges in order, the last one joining back to the first corner, so the kept corners
    // stay in outline order. An empty polygon gives an empty result.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        const double fromSide = side * (along(from, axis) - limit);
        const double toSide = side * (along(to, axis) - limit);
        if (fromSide >= 0.0) kept.push_back(from);
        // Both tests are strict, so a corner lying exactly on the limit is kept once by the line
        // above and not added again as a crossing.
        if ((fromSide > 0.0 && toSide < 0.0) || (fromSide < 0.0 && toSide > 0.0)) {
            // The share of the edge before the crossing: with fromSide 3 and toSide -1, t is 3 /
            // 4. The signs differ here, so the divisor can't be 0.
            const double t = fromSide / (fromSide - toSide);
            kept.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    return kept;
}

// A shape's gradient is exact only between vertices inside its span, so a
// bar is cut where the span starts and ends: the middle piece carries the
// gradient, the outer ones its clamped end colors.
void fillBar(engine::DisplayList& displayList, engine::NodeHandle disc, const std::vector<Point>& bar, double overlap) {
    const engine::Node& circle = *displayList.get(disc);
    const double radius = circle.radius;
    const Point axis = circle.fill.direction == engine::GradientDirection::right ? Point{1.0, 0.0} : Point{0.0, 1.0};
    // With a radius of 100 and an overlap of 2, the middle piece covers -100 to 100, and the outer
    // ones run up to -98 and on from 98. The shared 2 units keep a seam from showing between
    // pieces.
    const std::vector<std::vector<Point>> pieces{
        keepSide(keepSide(bar, axis, -radius, 1.0), axis, radius, -1.0),
        keepSide(bar, axis, -radius + overlap, -1.0),
        keepSide(bar, axis, radius - overlap, 1.0),
    };
    // The fill and the radius are copies, so the loop reads nothing through `circle` while
    // createPolygon adds nodes to the list.
    const engine::Paint fill = circle.fill;
    for (const std::vector<Point>& piece : pieces) {
        // A bar that lies wholly outside one of the three ranges leaves that piece without
        // corners, and fewer than three enclose no area.
        if (piece.size() < 3) continue;
        engine::Node& node = *displayList.get(displayList.createPolygon(disc, 0.0, 0.0, piece));
        // Kept in the disc's frame with the disc's box, where its gradient runs.
        node.points = piece;
        node.x = node.y = 0.0;
        node.width = node.height = 2.0 * radius;
        node.fill = fill;
    }
}

void fillBarsWithDisc(engine::DisplayList& displayList, engine::NodeHandle disc,
                      const engine::ContentMetrics& metrics) {
    if (metrics.barWidth() <= 0.0) return;
    // Two device pixels past every edge, so no edge's soft fade shows.
    const double pad = 2.0 / metrics.scale;
    const double top = metrics.originY - pad;
    const double bottom = metrics.originY + metrics.visibleHeight + pad;
    const double columnLeft = metrics.originX;
    const double columnRight = metrics.originX + metrics.visibleWidth;
    // The pieces are the disc's children, so the bar's corners must be given in the disc's frame.
    // As the disc is turned, an upright bar becomes a slanted rectangle there, which is why all
    // four corners are converted.
    const engine::Affine discFrame = displayList.get(disc)->localTransform();
    auto inDiscFrame = [&](double left, double right) {
        return std::vector<Point>{discFrame.applyInverse({left, top}), discFrame.applyInverse({right, top}),
                                  discFrame.applyInverse({right, bottom}), discFrame.applyInverse({left, bottom})};
    };
    // Each bar also reaches one pad into the column, to leave no gap at the join. At a scale of 2
    // the pad is 1, so a bar between x 0 and 100 is drawn from -1 to 101.
    fillBar(displayList, disc, inDiscFrame(metrics.screenOriginX - pad, columnLeft + pad), pad);
    fillBar(displayList, disc, inDiscFrame(columnRight - pad, metrics.screenX(1.0) + pad), pad);
}

std::vector<engine::NodeHandle> drawStars(engine::Engine& engine, engine::NodeHandle parent,
                                          const SharedSheets& sheets, const StarField& field,
                                          const std::string& ownTag) {
    engine::Random& random = engine.random;
    const std::vector<int> xs = randomNumberTable(random, static_cast<int>(field.xLow), static_cast<int>(field.xHigh),
                                                  field.count + 1);
    const std::vector<int> ys = randomNumberTable(random, static_cast<int>(field.yLow), static_cast<int>(field.yHigh),
                                                  field.count + 1);
    std::vector<engine::NodeHandle> stars;
    // Positions are paired by index, so the shorter table sets how many stars are drawn.
    const std::size_t count = std::min(xs.size(), ys.size());
    // Runs from the last pair to the first. k is unsigned, so it counts from `count` to 1 and
    // indexes with k - 1; a loop down to 0 would wrap round.
    for (std::size_t k = count; k >= 1; --k) {
        engine::NodeHandle star = engine.displayList.createImage(parent, sheets.star, 1);
        engine::Node& node = *engine.displayList.get(star);
        node.xScale = node.yScale = field.baseScale * random.between(2, 3);
        node.x = xs[k - 1];
        node.y = ys[k - 1];
        node.rotation = random.between(1, 360);
        // The blink time is drawn anew for each star, so the field doesn't pulse in step.
        engine.tweens.blink(star, random.between(4000, 10000), ownTag);
        stars.push_back(star);
    }
    return stars;
}

void drawBarStars(engine::Engine& engine, engine::NodeHandle parent, const SharedSheets& sheets,
                  const StarField& field, const std::string& ownTag) {
    const double bar = engine.metrics().barWidth();
    const double width = field.xHigh - field.xLow;
    // Without bars there is nothing to fill, and the width is a divisor below.
    if (bar <= 0.0 || width <= 0.0 || field.count <= 0) return;
    StarField left = field;
    // Keeps the field's density: 30 stars over a width of 300 give a bar of 50 five stars.
    left.count = static_cast<int>(std::lround(field.count * bar / width));
    left.xLow = field.xLow - bar;
    left.xHigh = field.xLow;
    StarField right = left;
    right.xLow = field.xHigh;
    right.xHigh = field.xHigh + bar;
    drawStars(engine, parent, sheets, left, ownTag);
    drawStars(engine, parent, sheets, right, ownTag);
}

}  // namespace

engine::NodeHandle drawBackdropDisc(engine::Engine& engine, engine::NodeHandle parent, const BackdropDisc& disc) {
    engine.backend.setBackgroundColor(disc.second);
    engine::NodeHandle circle = engine.displayList.createCircle(parent, disc.centreX, disc.centreY, disc.radius);
    engine::Node& node = *engine.displayList.get(circle);
    node.fill = engine::Paint::gradient(disc.first, disc.second, disc.direction);
    node.rotation = disc.turn;
    // Has to follow the fill and the rotation: the bar pieces copy the one and are cut to fit the
    // other.
    fillBarsWithDisc(engine.displayList, circle, engine.metrics());
    return circle;
}

// Each bar piece holds its own copy of the fill, so it has to be repainted with the disc. The
// pieces stay cut along the direction they were drawn with, so a new gradient should run the same
// way. A disc that is gone is ignored.
void paintBackdropDisc(engine::DisplayList& displayList, engine::NodeHandle disc, const engine::Paint& fill) {
    engine::Node* circle = displayList.get(disc);
    if (!circle) return;
    circle->fill = fill;
    for (engine::NodeHandle piece : circle->children)
        if (engine::Node* node = displayList.get(piece)) node->fill = fill;
}

// Switches only the disc's children; the disc itself stays as visible as it was.
void showBackdropBars(engine::DisplayList& displayList, engine::NodeHandle disc, bool isShown) {
    const engine::Node* circle = displayList.get(disc);
    if (!circle) return;
    for (engine::NodeHandle piece : circle->children)
        if (engine::Node* node = displayList.get(piece)) node->isVisible = isShown;
}

std::vector<engine::NodeHandle> drawStarField(engine::Engine& engine, engine::NodeHandle parent,
                                              const SharedSheets& sheets, const StarField& field,
                                              const std::string& ownTag) {
    // The caller gets these handles alone. Stars in the bars can be reached later only through
    // `parent` or their tag.
    std::vector<engine::NodeHandle> stars = drawStars(engine, parent, sheets, field, ownTag);
    drawBarStars(engine, parent, sheets, field, ownTag);
    return stars;
}

}  // namespace game
