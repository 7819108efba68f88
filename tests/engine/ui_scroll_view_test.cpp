#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::ScrollAxis;
using engine::TouchPhase;

constexpr std::array<engine::SheetFrame, 2> frames{{{0, 0, 100, 100}, {100, 0, 100, 100}}};
constexpr engine::SheetInfo sheetInfo{"buttons", {frames, 200, 100}, {}};
constexpr double frameMs = 1000.0 / 60.0;

ScrollAxis across(ScrollAxis axis) {
    return axis == ScrollAxis::horizontal ? ScrollAxis::vertical : ScrollAxis::horizontal;
}

// Along its axis the view is 600 long over content 1000 long and starts at
// 100; across it the view is 200 wide, centred on 500. A button sits 100
// along and 100 across the content, so at 200 along and 500 across.
struct ScrollViewAlongAnAxis : ::testing::TestWithParam<ScrollAxis> {
    ScrollAxis axis = GetParam();
    bool isHorizontal = axis == ScrollAxis::horizontal;
    engine::NullBackend backend;
    engine::Engine engine{backend};
    engine::ScrollView view{engine, engine.scenes.scenesLayer(),
                            isHorizontal ? engine::ScrollViewLayout{400.0, 500.0, 600.0, 200.0, 1000.0, 0.0}
                                         : engine::ScrollViewLayout{500.0, 400.0, 200.0, 600.0, 0.0, 1000.0}};
    int pressed = 0;
    engine::ImageButton button =
        engine::ImageButton::create(engine.displayList, view.content(),
                                    {backend.loadSheet(sheetInfo), 1, 2, "b", 100.0, 100.0, [this] { ++pressed; }});

    void touch(TouchPhase phase, double along, double acrossAt = 500.0) {
        if (isHorizontal)
            engine.touch(phase, 1, along, acrossAt);
        else
            engine.touch(phase, 1, acrossAt, along);
    }
    void drag(double from, double to, int steps, double holdMs = 0.0) {
        touch(TouchPhase::began, from);
        engine.step(frameMs);
        for (int k = 1; k <= steps; ++k) {
            touch(TouchPhase::moved, from + (to - from) * k / steps);
            engine.step(frameMs);
        }
        engine.advance(holdMs);
        touch(TouchPhase::ended, to);
    }
    double offset() const { return view.scrollOffset(axis); }
};

TEST_P(ScrollViewAlongAnAxis, ATapReachesTheButtonInside) {
    touch(TouchPhase::began, 205);
    touch(TouchPhase::ended, 208);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(offset(), 0.0);
}

// Content beyond the view's end neither shows nor takes touches there.
TEST_P(ScrollViewAlongAnAxis, AButtonBeyondTheViewsEndTakesNoTap) {
    engine::Node& node = *engine.displayList.get(button.node());
    (isHorizontal ? node.x : node.y) = 800.0;  // past the view's 600, so at 900 on the screen
    touch(TouchPhase::began, 900);
    touch(TouchPhase::ended, 900);
    EXPECT_EQ(pressed, 0);

    drag(400, 100, 10, 200);  // scrolled into the view
    touch(TouchPhase::began, 600);
    touch(TouchPhase::ended, 600);
    EXPECT_EQ(pressed, 1);
}

// A finger that wanders across the axis is still a tap: the view cannot move that way.
TEST_P(ScrollViewAlongAnAxis, AFingerWanderingAcrossTheAxisStillTaps) {
    touch(TouchPhase::began, 200, 500);
    engine.step(frameMs);
    touch(TouchPhase::moved, 203, 540);
    engine.step(frameMs);
    touch(TouchPhase::ended, 203, 540);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(view.scrollOffset(across(axis)), 0.0);
}

TEST_P(ScrollViewAlongAnAxis, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
    drag(200, 100, 10, 200);  // held still before lifting: no glide
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(engine.displayList.get(button.node())->frame, 1);
    EXPECT_DOUBLE_EQ(offset(), 100.0);
    engine.advance(1000);
    EXPECT_DOUBLE_EQ(offset(), 100.0);
}

TEST_P(ScrollViewAlongAnAxis, DraggingStopsAtBothEndsOfTheExtent) {
    drag(650, 50, 10);
    engine.advance(1000);
    EXPECT_DOUBLE_EQ(offset(), 400.0);
    drag(100, 690, 10);
    engine.advance(1000);
    EXPECT_DOUBLE_EQ(offset(), 0.0);
}

TEST_P(ScrollViewAlongAnAxis, AFlingGlidesOnAfterTheFingerLifts) {
    drag(500, 440, 3);  // 20 units a frame
    const double atRelease = offset();
    engine.advance(1000);
    EXPECT_GT(offset(), atRelease + 100.0);
    EXPECT_LE(offset(), 400.0);
    EXPECT_EQ(view.scrollOffset(across(axis)), 0.0);
}

INSTANTIATE_TEST_SUITE_P(BothAxes, ScrollViewAlongAnAxis,
                         ::testing::Values(ScrollAxis::horizontal, ScrollAxis::vertical),
                         [](const ::testing::TestParamInfo<ScrollAxis>& axisInfo) {
                             return axisInfo.param == ScrollAxis::horizontal ? "horizontal" : "vertical";
                         });

// A view 300 by 300 (top left at 100, 100) over content 600 by 500 follows
// one diagonal drag both ways, each axis stopping at its own end.
TEST(ScrollViewBothWays, ADiagonalDragMovesBothAxesToTheirEnds) {
    engine::NullBackend backend;
    engine::Engine engine{backend};
    const engine::ScrollView view{engine, engine.scenes.scenesLayer(), {250.0, 250.0, 300.0, 300.0, 600.0, 500.0}};
    engine.touch(TouchPhase::began, 1, 390, 390);
    engine.step(frameMs);
    for (int k = 1; k <= 10; ++k) {
        engine.touch(TouchPhase::moved, 1, 390 - 29.0 * k, 390 - 29.0 * k);
        engine.step(frameMs);
    }
    engine.advance(200);
    engine.touch(TouchPhase::ended, 1, 100, 100);
    EXPECT_DOUBLE_EQ(view.scrollOffset(ScrollAxis::horizontal), 290.0);
    EXPECT_DOUBLE_EQ(view.scrollOffset(ScrollAxis::vertical), 200.0);
}

}  // namespace
