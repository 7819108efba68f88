/*
 * Puts an image button on the scenes layer, touches it through the engine and watches its frame,
 * width and alpha along with a count of its releases. The pressed look follows the finger on and
 * off the button, but the action waits for the touch to end and depends on where it does.
 * Disabling the button dims it and sends touches to whatever lies beneath.
 */
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/ui/ImageButton.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::TouchPhase;

// The frames differ in size so that the node's width also tells which one shows: 100 for frame 1
// and 80 for frame 2. Frames are numbered from 1, not by array index.
constexpr std::array<engine::SheetFrame, 2> frames{{{0, 0, 100, 60}, {100, 0, 80, 50}}};
constexpr engine::SheetInfo sheetInfo{"buttons", {frames, 180, 60}, {}};

struct ImageButton : ::testing::Test {
    engine::NullBackend backend;
    engine::Engine engine{backend};
    int released = 0;
    // Initialised last because it needs the backend's sheet and the engine's display list. The
    // callback holds this, so the fixture must outlive the button.
    engine::ImageButton button = engine::ImageButton::create(
        engine.displayList, engine.scenes.scenesLayer(),
        {backend.loadSheet(sheetInfo), 1, 2, "okButton", 200.0, 300.0, [this] { ++released; }});

    const engine::Node& node() { return *engine.displayList.get(button.node()); }
    void touch(TouchPhase phase, double x, double y) { engine.touch(phase, 1, x, y); }
};

TEST_F(ImageButton, ShowsThePressedFrameWhileHeldAndActsWhenTheTouchEndsOnIt) {
    EXPECT_EQ(node().id, "okButton");
    touch(TouchPhase::began, 200, 300);
    EXPECT_EQ(node().frame, 2);
    EXPECT_EQ(node().width, 80);
    EXPECT_EQ(released, 0);
    // Ends 10 right of and 5 below the start, which is still on the smaller pressed frame.
    touch(TouchPhase::ended, 210, 305);
    EXPECT_EQ(node().frame, 1);
    EXPECT_EQ(node().width, 100);
    EXPECT_EQ(released, 1);
}

TEST_F(ImageButton, ATouchThatEndsOffTheButtonDoesNothing) {
    touch(TouchPhase::began, 200, 300);
    touch(TouchPhase::moved, 400, 300);
    EXPECT_EQ(node().frame, 1);  // slid off: no longer shown pressed
    touch(TouchPhase::moved, 205, 300);
    EXPECT_EQ(node().frame, 2);
    // Leaves again after coming back, so a release counted at the return would show in the final
    // check.
    touch(TouchPhase::moved, 400, 300);
    touch(TouchPhase::ended, 400, 300);
    EXPECT_EQ(released, 0);
}

TEST_F(ImageButton, ADisabledButtonIsHalfSeenAndLetsTouchesThrough) {
    int below = 0;
    const engine::NodeHandle under =
        engine.displayList.createRect(engine.scenes.scenesLayer(), 200, 300, 400, 400);
    // The rectangle covers the button's whole area, so it has to lie beneath for the button to be
    // touched at all once enabled again.
    engine.displayList.insertAtBottom(engine.scenes.scenesLayer(), under);
    engine.displayList.get(under)->onTouch = [&below](const engine::TouchEvent&) {
        ++below;
        return true;
    };
    button.setEnabled(false);
    EXPECT_EQ(node().alpha, 0.5);
    touch(TouchPhase::began, 200, 300);
    touch(TouchPhase::ended, 200, 300);
    EXPECT_EQ(released, 0);
    // The began and the ended phase each reach the rectangle.
    EXPECT_EQ(below, 2);

    button.setEnabled(true);
    EXPECT_EQ(node().alpha, 1.0);
    touch(TouchPhase::began, 200, 300);
    touch(TouchPhase::ended, 200, 300);
    EXPECT_EQ(released, 1);
}

}  // namespace
