/*
 * Checks the test that decides whether a display list hides the whole window behind opaque
 * content. Each case draws into a fresh list through the helpers below, then isCoveredOpaquely is
 * asked about the same window, transform and margin, and its answer is compared with the expected
 * one. Shapes are given in content units while the window is in pixels, so one unit is two pixels
 * throughout. The cases cover geometry first, then paint, visibility, groups and stacking.
 */
#include "engine/display/OpaqueCover.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace {

using engine::DisplayList;
using engine::Node;
using engine::NodeHandle;
using engine::Paint;

// Content at 2 pixels a unit, shifted 10 pixels right: the 200 x 300 pixel
// window shows content from x = -5 to 95 and y = 0 to 150.
const engine::Affine toPixels{2.0, 0.0, 0.0, 2.0, 10.0, 0.0};
constexpr DisplayList::Box window{0.0, 0.0, 200.0, 300.0};
// The margin counts in pixels, so a shape's edge must lie at least half a unit outside the window.
// A rect reaching 0.25 units past it clears only 0.5 pixels and fails; one reaching 2 units past
// clears 4 pixels and passes.
constexpr double margin = 1.0;
const Paint opaque = Paint::solid({0.2, 0.4, 0.6, 1.0});

// Takes edges, but createRect wants a centre and a size: edges -10 and 46 become centre 18 and
// width 56. Callers finish with the returned reference before they create another node, so no case
// relies on it staying valid after that.
Node& rect(DisplayList& list, NodeHandle parent, double left, double top, double right, double bottom) {
    Node& node = *list.get(list.createRect(parent, (left + right) / 2, (top + bottom) / 2, right - left, bottom - top));
    node.fill = opaque;
    return node;
}

// A window-sized rect reaching `past` units beyond each of its edges.
Node& windowRect(DisplayList& list, NodeHandle parent, double past) {
    return rect(list, parent, -5 - past, -past, 95 + past, 150 + past);
}

// Centred on the window's centre (45, 75), so the radius alone decides whether the four corners
// are inside.
Node& circle(DisplayList& list, double radius) {
    Node& node = *list.get(list.createCircle(list.root(), 45, 75, radius));
    node.fill = opaque;
    return node;
}

// One row of the table: draw fills an empty list, and what is the title printed when the answer is
// wrong.
struct CoverCase {
    const char* what;
    std::function<void(DisplayList&)> draw;
    bool isCovered;
};

class OpaqueCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(OpaqueCover, SaysWhetherTheWindowIsHidden) {
    const CoverCase& row = GetParam();
    DisplayList list;
    row.draw(list);
    // The title is streamed because the generated test names carry only the row's index.
    EXPECT_EQ(engine::isCoveredOpaquely(list, toPixels, window, margin), row.isCovered) << row.what;
}

// From the centre (45, 75) the window's corners lie sqrt(50^2 + 75^2) = 90.14 units away.
const double cornerDistance = std::hypot(50.0, 75.0);

// The generator at the end names cases by index, since gtest allows no spaces in parameter names
// and the titles are full of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpaqueCover,
    ::testing::Values(
        CoverCase{"nothing", [](DisplayList&) {}, false},
        CoverCase{"a rect past every edge", [](DisplayList& list) { windowRect(list, list.root(), 2); }, true},
        CoverCase{"a rect whose soft edge falls inside",
                  [](DisplayList& list) { windowRect(list, list.root(), 0.25); }, false},
        CoverCase{"a rect turned so its corners stay out",
                  [](DisplayList& list) { rect(list, list.root(), -200, -200, 290, 350).rotation = 45; }, true},
        CoverCase{"a rect turned so a corner cuts in",
                  [](DisplayList& list) { windowRect(list, list.root(), 2).rotation = 10; }, false},
        CoverCase{"a disc holding every corner", [](DisplayList& list) { circle(list, cornerDistance + 2); }, true},
        CoverCase{"a disc whose rim crosses the corners",
                  [](DisplayList& list) { circle(list, cornerDistance + 0.25); }, false},
        CoverCase{"a disc grown by its scale",
                  [](DisplayList& list) {
                      Node& disc = circle(list, 1.0);
                      // The radius of 1 covers almost nothing, so this passes only if the node's
                      // scale is applied before the comparison.
                      disc.xScale = disc.yScale = cornerDistance + 2;
                  },
                  true},
        CoverCase{"two rects overlapping in the middle",
                  [](DisplayList& list) {
                      // Neither rect spans the window alone. Inset by half a unit they end at 45.5
                      // and begin at 44.5, so together they leave no gap.
                      rect(list, list.root(), -10, -10, 46, 160);
                      rect(list, list.root(), 44, -10, 100, 160);
                  },
                  true},
        CoverCase{"two rects meeting where both their insets end",
                  [](DisplayList& list) {
                      // The limiting case: 45.5 - 0.5 and 44.5 + 0.5 both give 45, so the inset
                      // rects touch without overlapping and still count as cover.
                      rect(list, list.root(), -10, -10, 45.5, 160);
                      rect(list, list.root(), 44.5, -10, 100, 160);
                  },
                  true},
        CoverCase{"two rects with a pixel between them",
                  [](DisplayList& list) {
                      // The bare strip is 0.5 units, or 1 pixel, wide, and the insets widen it to
                      // 3 pixels.
                      rect(list, list.root(), -10, -10, 45, 160);
                      rect(list, list.root(), 45.5, -10, 100, 160);
                  },
                  false},
        CoverCase{"a convex polygon",
                  [](DisplayList& list) {
                      // Points are relative to the node's position. At the window's top edge, 75
                      // above the centre, the sloping sides are still 62.5 units out, against the
                      // window's 50.
                      list.get(list.createPolygon(list.root(), 45, 75, {{-60, -90}, {60, -90}, {90, 90}, {-90, 90}}))
                          ->fill = opaque;
                  },
                  true},
        CoverCase{"a polygon notched into the window",
                  [](DisplayList& list) {
                      // The point (0, 60) lands at (45, 135), inside a window that ends at y =
                      // 150. The polygon's bounding box would hide the window, so its real outline
                      // has to be followed.
                      list.get(list.createPolygon(list.root(), 45, 75,
                                                  {{-90, -90}, {90, -90}, {90, 90}, {0, 60}, {-90, 90}}))
                          ->fill = opaque;
                  },
                  false},
        CoverCase{"a fill a shade short of opaque",
                  [](DisplayList& list) { windowRect(list, list.root(), 2).fill.color.a = 0.99; }, false},
        CoverCase{"a gradient to a clear color",
                  [](DisplayList& list) {
                      // The first colour is opaque, so both ends of the gradient have to be looked
                      // at.
                      windowRect(list, list.root(), 2).fill =
                          Paint::gradient({1, 1, 1, 1}, {1, 1, 1, 0}, engine::GradientDirection::down);
                  },
                  false},
        CoverCase{"a stroke with no fill",
                  [](DisplayList& list) {
                      Node& node = windowRect(list, list.root(), 2);
                      node.fill = Paint::none();
                      // The stroke is opaque and 400 dwarfs the window's 100 by 150 units, yet
                      // only a fill counts as cover.
                      node.stroke = {400, {1, 1, 1, 1}};
                  },
                  false},
        CoverCase{"a rect hidden", [](DisplayList& list) { windowRect(list, list.root(), 2).isVisible = false; },
                  false},
        CoverCase{"a rect in a faded group",
                  [](DisplayList& list) {
                      const NodeHandle group = list.createGroup(list.root());
                      // The rect itself is opaque; the fade comes only from its parent, so alpha
                      // has to be followed down the tree.
                      list.get(group)->alpha = 0.5;
                      windowRect(list, group, 2);
                  },
                  false},
        CoverCase{"a rect in a moved group",
                  [](DisplayList& list) {
                      const NodeHandle group = list.createGroup(list.root());
                      // The rect spans x = -7 to 97 inside the group and 13 to 117 once moved,
                      // which bares the window from -5 to 13.
                      list.get(group)->x = 20;
                      windowRect(list, group, 2);
                  },
                  false},
        CoverCase{"a rect in a clipping group",
                  [](DisplayList& list) {
                      const NodeHandle group = list.createGroup(list.root());
                      list.get(group)->clipsChildren = true;
                      // The group is ten times as wide as the window and the rect in it is opaque,
                      // but content under a clipping group is still not credited as cover.
                      list.get(group)->width = list.get(group)->height = 1000;
                      windowRect(list, group, 2);
                  },
                  false},
        CoverCase{"a faded rect under an opaque one",
                  [](DisplayList& list) {
                      // A see-through node must be passed over and not settle the answer, because
                      // the opaque rect created after it covers the window.
                      windowRect(list, list.root(), 2).alpha = 0.5;
                      windowRect(list, list.root(), 2);
                  },
                  true},
        CoverCase{"a rect faded itself, over a hidden group's rect",
                  [](DisplayList& list) {
                      const NodeHandle group = list.createGroup(list.root());
                      // The group's rect is opaque and large enough, so it would count if the
                      // parent's visibility were ignored. The only other rect is faded, so nothing
                      // is left to cover the window.
                      list.get(group)->isVisible = false;
                      windowRect(list, group, 2);
                      windowRect(list, list.root(), 2).alpha = 0.5;
                  },
                  false}),
    [](const ::testing::TestParamInfo<CoverCase>& row) { return std::to_string(row.index); });

}  // namespace
