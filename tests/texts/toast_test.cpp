/*
 * Checks the toast by running a whole engine on the null backend and reading the panel and label
 * nodes back from the display list. The tests move time with engine.advance, so each lifetime is
 * bracketed by one look 10 ms before its end and one 10 ms after it. The parameterised suite at
 * the end reuses the fixture to pair option words with a lifetime and a height on the screen.
 */
#include "game/SceneNames.h"
#include "game/texts/Toast.h"

#include "engine/null/NullBackend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ToastTest : public ::testing::Test {
protected:
    // A toast that is not shown reads as the empty string, so the label node is looked up only
    // while the toast says it is up.
    std::string shownText() const {
        if (!toast.isShown()) return "";
        return engine.displayList.get(toast.labelNode())->text.text;
    }
    const engine::Node& panel() const { return *engine.displayList.get(toast.panelNode()); }

    // The order of these members matters: each is built from the one above it, and they are
    // destroyed in reverse.
    engine::NullBackend backend{780, 1600, 1080, 2160};
    engine::Engine engine{backend};
    game::Toast toast{engine};
};

TEST_F(ToastTest, WithoutOptionsStaysThreeSecondsAtTheCentre) {
    EXPECT_TRUE(toast.show("Hello"));
    EXPECT_EQ(panel().x, engine.metrics().centerX());
    EXPECT_EQ(panel().y, engine.metrics().centerY());
    engine.advance(2990);
    EXPECT_EQ(shownText(), "Hello");
    engine.advance(20);
    EXPECT_FALSE(toast.isShown());
    EXPECT_FALSE(engine.displayList.isAlive(toast.labelNode()));
}

TEST_F(ToastTest, ALaterNoticeReplacesTheFirstAndKeepsItsOwnTime) {
    toast.show("first");
    engine.advance(2000);
    toast.show("second");
    EXPECT_EQ(shownText(), "second");
    // The first notice's timer would have fired here.
    engine.advance(1500);
    EXPECT_EQ(shownText(), "second");
    // 1500 + 1490 is 2990 ms since the second show, and the next 20 ms cross its 3000.
    engine.advance(1490);
    EXPECT_EQ(shownText(), "second");
    engine.advance(20);
    EXPECT_FALSE(toast.isShown());
}

TEST_F(ToastTest, PanelIsAWhiteOutlinedCardAsWideAsTheScreenOnTheTopLayer) {
    toast.show("Decoding failed.");
    const engine::Node& card = panel();
    const double visibleWidth = engine.metrics().visibleWidth;
    EXPECT_EQ(card.kind, engine::NodeKind::roundedRect);
    EXPECT_EQ(card.width, visibleWidth);
    EXPECT_DOUBLE_EQ(card.height, 0.85 * visibleWidth);
    EXPECT_DOUBLE_EQ(card.cornerRadius, 0.1 * visibleWidth);
    EXPECT_EQ(card.fill, engine::Paint::solid({1.0, 1.0, 1.0, 0.99}));
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(card.stroke, (engine::Stroke{4.0, {0.01, 0.47, 0.74, 1.0}}));
    EXPECT_EQ(card.parent, engine.topLayer());
    const engine::Node& label = *engine.displayList.get(toast.labelNode());
    EXPECT_EQ(label.parent, engine.topLayer());
    EXPECT_EQ(label.text.fontSize, 35.0);
    EXPECT_EQ(label.text.color, (engine::Color{0.22, 0.28, 0.31, 1.0}));
    EXPECT_EQ(label.text.wrapWidth, 0.0);
}

TEST_F(ToastTest, StaysAcrossASceneChange) {
    engine.scenes.gotoScene(game::sceneNames::menuScreen, engine::SceneEffect::crossFade, 500, {});
    toast.show("5 life gems added");
    engine.scenes.gotoScene(game::sceneNames::settingsScreen, engine::SceneEffect::fromTop, 400, {});
    // One second outlasts both transitions, 500 and 400 ms, yet stays within the toast's default
    // 3000 ms.
    engine.advance(1000);
    EXPECT_EQ(shownText(), "5 life gems added");
}

struct OptionsCase {
    const char* duration;
    const char* gravity;
    double lifetimeMs;
    // Expected centre of the panel on a screen 1600 units high: 36 from the top or bottom edge, or
    // 800 in the middle.
    double y;
};

class ToastOptionsTest : public ToastTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(ToastOptionsTest, WordsChooseTimeAndPlace) {
    const OptionsCase& c = GetParam();
    toast.show("text", {c.duration, c.gravity, "en"});
    EXPECT_EQ(panel().y, c.y);
    engine.advance(c.lifetimeMs - 10);
    EXPECT_TRUE(toast.isShown());
    engine.advance(20);
    EXPECT_FALSE(toast.isShown());
}

INSTANTIATE_TEST_SUITE_P(Words, ToastOptionsTest,
                         ::testing::Values(OptionsCase{"short", "top", 1500, 36},
                                           OptionsCase{"normal", "bottom", 3000, 1600 - 36},
                                           OptionsCase{"long", "center", 5000, 800},
                                           // Unknown or absent words take the defaults.
                                           OptionsCase{"forever", "left", 3000, 800},
                                           OptionsCase{"", "", 3000, 800}));

}  // namespace
