/*
 * Checks which display objects lie under a point and which of them get a touch. hitTest takes a
 * point through position, rotation and scale and lists the objects hit, topmost first. TouchRouter
 * builds on such hits to deliver touches and taps, and a handler that returns true keeps the event
 * from objects below.
 */
#include "engine/display/DisplayList.h"
#include "engine/input/TouchRouter.h"

#include <gtest/gtest.h>

namespace {

using engine::DisplayList;
using engine::NodeHandle;
using engine::TouchPhase;

struct HitCase {
    const char* what;
    double rotation;
    double xScale;
    double yScale;
    double x;
    double y;
    bool isHit;
};

class RectHits : public ::testing::TestWithParam<HitCase> {};

// A 100 x 20 bar centred at (200, 200).
TEST_P(RectHits, RespectRotationAndScale) {
    const HitCase& c = GetParam();
    DisplayList displayList;
    // The offset of 200 sits on the group and the bar lies at its origin, so a hit also depends on
    // the parent's position being applied.
    NodeHandle group = displayList.createGroup(displayList.root());
    displayList.get(group)->x = 200;
    displayList.get(group)->y = 200;
    NodeHandle bar = displayList.createRect(group, 0, 0, 100, 20);
    displayList.get(bar)->rotation = c.rotation;
    displayList.get(bar)->xScale = c.xScale;
    displayList.get(bar)->yScale = c.yScale;
    const bool isHit = !displayList.hitTest(displayList.root(), c.x, c.y).empty();
    EXPECT_EQ(isHit, c.isHit) << c.what;
}

// The bar reaches 50 along and 10 across from its centre. At 245 the point is 45 along, a hit; at
// 215 it is 15 across, a miss. Squashed to 0.2 it reaches only 2 across, so 5 misses. Turned 45
// degrees, the point 30 right and 30 down lies about 42 along the bar, while 30 right and 30 up
// lies about 42 across it.
INSTANTIATE_TEST_SUITE_P(Cases, RectHits,
                         ::testing::Values(HitCase{"inside the long side", 0, 1, 1, 245, 200, true},
                                           HitCase{"past the short side", 0, 1, 1, 200, 215, false},
                                           HitCase{"turned upright, along y", 90, 1, 1, 200, 245, true},
                                           HitCase{"turned upright, old long side", 90, 1, 1, 245, 200, false},
                                           HitCase{"stretched twice as long", 0, 2, 1, 290, 200, true},
                                           HitCase{"squashed flat", 0, 1, 0.2, 200, 205, false},
                                           HitCase{"turned 45 degrees, on the diagonal", 45, 1, 1, 230, 230, true},
                                           HitCase{"turned 45 degrees, off it", 45, 1, 1, 230, 170, false}));

// Objects created later lie on top. Both an object marked invisible and one with alpha 0 are
// passed over, until isHitTestable brings the transparent one back in front of the circle.
TEST(HitTest, TopmostFirstInvisibleSkippedUnlessHitTestable) {
    DisplayList displayList;
    NodeHandle below = displayList.createCircle(displayList.root(), 50, 50, 30);
    NodeHandle hidden = displayList.createRect(displayList.root(), 50, 50, 40, 40);
    NodeHandle blocker = displayList.createRect(displayList.root(), 50, 50, 40, 40);
    displayList.get(hidden)->isVisible = false;
    displayList.get(blocker)->alpha = 0.0;
    EXPECT_EQ(displayList.hitTest(displayList.root(), 50, 50), (std::vector<NodeHandle>{below}));
    displayList.get(blocker)->isHitTestable = true;
    EXPECT_EQ(displayList.hitTest(displayList.root(), 50, 50), (std::vector<NodeHandle>{blocker, below}));
    // 35 below the centre, against a radius of 30.
    EXPECT_TRUE(displayList.hitTest(displayList.root(), 50, 85).empty());  // outside the circle's radius
}

// At (90, 90) the touch has left the top object, which ends at 70, but is still over the lower
// one, which ends at 100. Choosing the target afresh for each event would hand the move to the
// lower object; the focus set at the start prevents that.
TEST(TouchRouter, ASwallowedTouchNeverReachesObjectsBelowAndKeepsItsFocus) {
    DisplayList displayList;
    int belowTouches = 0;
    std::vector<TouchPhase> topPhases;
    NodeHandle below = displayList.createRect(displayList.root(), 50, 50, 100, 100);
    displayList.get(below)->onTouch = [&](const engine::TouchEvent&) {
        ++belowTouches;
        return true;
    };
    NodeHandle top = displayList.createRect(displayList.root(), 50, 50, 40, 40);
    displayList.get(top)->onTouch = [&](const engine::TouchEvent& event) {
        topPhases.push_back(event.phase);
        return true;
    };
    // The router is given a function that returns the roots to search, not a fixed list.
    engine::TouchRouter router(displayList, [&] { return std::vector<NodeHandle>{displayList.root()}; });
    router.touch(TouchPhase::began, 1, 50, 50);
    router.touch(TouchPhase::moved, 1, 90, 90);  // outside the top object, still focused
    router.touch(TouchPhase::ended, 1, 90, 90);
    EXPECT_EQ(topPhases, (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::moved, TouchPhase::ended}));
    EXPECT_EQ(belowTouches, 0);
}

// The first touch moves about 2 units and counts as a tap. The second moves 80 yet starts and ends
// on the same button, so it is the distance, not leaving the object, that rules it out.
TEST(TouchRouter, ATapReachesTheObjectUnderAShortTouchOnly) {
    DisplayList displayList;
    int taps = 0;
    NodeHandle button = displayList.createRect(displayList.root(), 50, 50, 100, 100);
    displayList.get(button)->onTap = [&](const engine::TapEvent&) {
        ++taps;
        return true;
    };
    engine::TouchRouter router(displayList, [&] { return std::vector<NodeHandle>{displayList.root()}; });
    router.touch(TouchPhase::began, 1, 50, 50);
    router.touch(TouchPhase::ended, 1, 52, 51);
    router.touch(TouchPhase::began, 1, 10, 50);
    router.touch(TouchPhase::ended, 1, 90, 50);  // a drag, not a tap
    EXPECT_EQ(taps, 1);
}

}  // namespace
