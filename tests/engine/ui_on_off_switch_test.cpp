/*
 * Touches an on/off switch through the engine and compares its state, its track colour and the
 * values passed to its callback. A touch that ends on the switch flips it and reports the new
 * state once, and one that ends elsewhere leaves everything as it was.
 */
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/ui/OnOffSwitch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TouchPhase;

// A switch centred at (300, 400), starting on.
struct OnOffSwitch : ::testing::Test {
    engine::NullBackend backend;
    engine::Engine engine{backend};
    std::vector<bool> reported;
    engine::OnOffSwitch toggle = engine::OnOffSwitch::create(
        engine.displayList, engine.scenes.scenesLayer(),
        {"toggle", 300.0, 400.0, true, [this](bool isOn) { reported.push_back(isOn); }});

    // Starts at the centre and moves before lifting, so endX alone decides whether the touch ends
    // on the switch.
    void press(double endX) {
        engine.touch(TouchPhase::began, 1, 300, 400);
        engine.touch(TouchPhase::moved, 1, endX, 400);
        engine.touch(TouchPhase::ended, 1, endX, 400);
    }
    engine::Color trackColor() const { return engine.displayList.get(toggle.node())->fill.color; }
};

TEST_F(OnOffSwitch, EachReleaseOnItFlipsItAndReportsTheNewState) {
    // Taken while the switch is on, so the test needs no fixed colour to compare with.
    const engine::Color onColor = trackColor();
    press(310);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_NE(trackColor(), onColor);
    press(290);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(trackColor(), onColor);
    // The starting state is not reported: two releases give two entries.
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

TEST_F(OnOffSwitch, ATouchThatLeavesBeforeItEndsChangesNothing) {
    // 600 is 300 to the right of the centre, well off the switch.
    press(600);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(reported.empty());
}

}  // namespace
