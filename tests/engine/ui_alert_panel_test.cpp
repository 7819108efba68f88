/*
 * Shows alert and share panels on an engine with a null backend, then sends touches and keys
 * through the engine as a player would. While an alert is up it takes the input, so handlers on
 * the scene below and key handlers added earlier see nothing. A button runs its action and closes
 * the panel, whereas the back key closes the topmost panel without running an action.
 */
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/ui/AlertPanel.h"
#include "engine/ui/SharePanel.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;

struct AlertPanel : ::testing::Test {
    engine::NullBackend backend;
    engine::Engine engine{backend};

    // The centre of the rounded rect drawn under a label.
    engine::Point buttonLabelled(engine::NodeHandle alert, const std::string& label) {
        // Searches the direct children for a text node with this exact label. Its x and y are used
        // as touch positions, which holds as long as the panel itself adds no offset.
        for (engine::NodeHandle child : engine.displayList.get(alert)->children) {
            const engine::Node* node = engine.displayList.get(child);
            if (node->kind == engine::NodeKind::text && node->text.text == label) return {node->x, node->y};
        }
        // Marks the test as failed but lets it run on, with the origin as the place to tap.
        ADD_FAILURE() << "no button " << label;
        return {};
    }
    void tap(engine::Point at) {
        engine.touch(TouchPhase::began, 1, at.x, at.y);
        engine.touch(TouchPhase::ended, 1, at.x, at.y);
        // Lets the engine run a frame after the touch before the test looks at the outcome.
        engine.step(16);
    }
};

TEST_F(AlertPanel, TakesEveryTouchUntilAButtonClosesIt) {
    int below = 0;
    // Centred on (300, 700), the rectangle spans x from -37.5 to 637.5 and y from -11 to 1411, so
    // both taps below would land on it if the alert let them by.
    const engine::NodeHandle scene = engine.displayList.createRect(engine.scenes.scenesLayer(), 300, 700, 675, 1422);
    engine.displayList.get(scene)->onTouch = [&below](const engine::TouchEvent&) { return ++below, true; };
    engine.displayList.get(scene)->onTap = [&below](const engine::TapEvent&) { return ++below, true; };

    int chosen = 0;
    const engine::NodeHandle alert =
        engine::showAlert(engine, {"Error:", "Could not open in the web browser", {{"OK", [&chosen] { ++chosen; }}}});
    tap({20, 20});
    tap({300, 700});
    EXPECT_EQ(below, 0);

    tap(buttonLabelled(alert, "OK"));
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(engine.displayList.isAlive(alert));
    // Repeats the first tap with the alert gone. That it now arrives shows the earlier zero came
    // from the alert and not from a tap that missed the scene.
    tap({20, 20});
    EXPECT_GT(below, 0);
}

TEST_F(AlertPanel, TheSharePanelCopiesItsLink) {
    engine::showSharePanel(engine, "https://tannvik.example/");
    // Stops the test if the panel is not there, since front on an empty list is undefined.
    ASSERT_EQ(engine.displayList.get(engine.topLayer())->children.size(), 1u);
    const engine::NodeHandle panel = engine.displayList.get(engine.topLayer())->children.front();
    tap(buttonLabelled(panel, "Copy link"));
    EXPECT_EQ(backend.clipboard, "https://tannvik.example/");
    EXPECT_FALSE(engine.displayList.isAlive(panel));
}

TEST_F(AlertPanel, TheBackKeyClosesTheTopmostAlertBeforeAnyoneElseSeesIt) {
    int keysSeenBelow = 0;
    engine.addKeyHandler([&keysSeenBelow](const engine::KeyEvent&) { return ++keysSeenBelow, true; });
    int chosen = 0;
    const engine::NodeHandle first = engine::showAlert(engine, {"First", "", {{"OK", [&chosen] { ++chosen; }}}});
    const engine::NodeHandle second = engine::showAlert(engine, {"Second", "", {{"OK", [&chosen] { ++chosen; }}}});

    EXPECT_TRUE(engine.key({"back", "down"}));
    // The release is taken as well as the press. If it leaked, the handler below would see half a
    // key press.
    EXPECT_TRUE(engine.key({"back", "up"}));
    EXPECT_FALSE(engine.displayList.isAlive(second));
    EXPECT_TRUE(engine.displayList.isAlive(first));
    engine.key({"back", "down"});
    engine.key({"back", "up"});
    EXPECT_FALSE(engine.displayList.isAlive(first));
    EXPECT_EQ(keysSeenBelow, 0);
    EXPECT_EQ(chosen, 0);  // back is no choice

    // No alert is left, so the same event now reaches the handler.
    engine.key({"back", "up"});
    EXPECT_EQ(keysSeenBelow, 1);
}

}  // namespace
