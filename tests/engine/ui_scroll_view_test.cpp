#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::TouchPhase;

constexpr std::array<engine::SheetFrame, 2> frames{{{0, 0, 100, 100}, {100, 0, 100, 100}}};
constexpr engine::SheetInfo sheetInfo{"buttons", {frames, 200, 100}, {}};
constexpr double frameMs = 1000.0 / 60.0;

// A strip 600 wide showing 1000-wide content, with a button 100 from its left.
struct ScrollView : ::testing::Test {
    engine::NullBackend backend;
    engine::Engine engine{backend};
    engine::ScrollView strip{engine, engine.scenes.scenesLayer(), {400.0, 500.0, 600.0, 200.0, 1000.0}};
    int pressed = 0;
    engine::ImageButton button = engine::ImageButton::create(
        engine.displayList, strip.content(), {backend.loadSheet(sheetInfo), 1, 2, "b", 100.0, 100.0, [this] { ++pressed; }});

    // The strip's left edge is at x 100, its top at 400.
    void drag(double fromX, double toX, int steps, double holdMs = 0.0) {
        engine.touch(TouchPhase::began, 1, fromX, 500);
        engine.step(frameMs);
        for (int k = 1; k <= steps; ++k) {
            engine.touch(TouchPhase::moved, 1, fromX + (toX - fromX) * k / steps, 500);
            engine.step(frameMs);
        }
        engine.advance(holdMs);
        engine.touch(TouchPhase::ended, 1, toX, 500);
    }
};

TEST_F(ScrollView, ATapReachesTheButtonInside) {
    engine.touch(TouchPhase::began, 1, 205, 500);
    engine.touch(TouchPhase::ended, 1, 208, 500);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(strip.scrollOffset(), 0.0);
}

TEST_F(ScrollView, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
    drag(200, 100, 10, 200);  // held still before lifting: no glide
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(engine.displayList.get(button.node())->frame, 1);
    EXPECT_DOUBLE_EQ(strip.scrollOffset(), 100.0);
    engine.advance(1000);
    EXPECT_DOUBLE_EQ(strip.scrollOffset(), 100.0);
}

TEST_F(ScrollView, DraggingStopsAtBothEndsOfTheExtent) {
    drag(650, 50, 10);
    engine.advance(1000);
    EXPECT_DOUBLE_EQ(strip.scrollOffset(), 400.0);
    drag(100, 690, 10);
    engine.advance(1000);
    EXPECT_DOUBLE_EQ(strip.scrollOffset(), 0.0);
}

TEST_F(ScrollView, AFlingGlidesOnAfterTheFingerLifts) {
    drag(500, 440, 3);  // 20 units a frame
    const double atRelease = strip.scrollOffset();
    engine.advance(1000);
    EXPECT_GT(strip.scrollOffset(), atRelease + 100.0);
    EXPECT_LE(strip.scrollOffset(), 400.0);
}

// A view 400 by 300 (top left at 200, 850) over content 400 by 800: it
// scrolls only up and down.
TEST_F(ScrollView, ATallViewFollowsAVerticalDragAndStopsAtItsBottom) {
    engine::ScrollView tall{engine, engine.scenes.scenesLayer(), {400.0, 1000.0, 400.0, 300.0, 400.0, 800.0}};
    int tallPressed = 0;
    engine::ImageButton::create(engine.displayList, tall.content(),
                                {backend.loadSheet(sheetInfo), 1, 2, "t", 200.0, 100.0, [&] { ++tallPressed; }});
    auto dragUp = [&](double fromY, double toY) {
        engine.touch(TouchPhase::began, 1, 400, fromY);
        engine.step(frameMs);
        for (int k = 1; k <= 10; ++k) {
            engine.touch(TouchPhase::moved, 1, 405, fromY + (toY - fromY) * k / 10);
            engine.step(frameMs);
        }
        engine.advance(200);  // held still: no glide
        engine.touch(TouchPhase::ended, 1, 405, toY);
        engine.advance(1000);
    };

    dragUp(950, 800);  // starts on the button
    EXPECT_EQ(tallPressed, 0);
    EXPECT_DOUBLE_EQ(tall.verticalScrollOffset(), 150.0);
    EXPECT_DOUBLE_EQ(tall.scrollOffset(), 0.0);
    dragUp(1140, 780);
    EXPECT_DOUBLE_EQ(tall.verticalScrollOffset(), 500.0);
}

}  // namespace
