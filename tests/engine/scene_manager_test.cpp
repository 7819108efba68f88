/*
 * Drives the scene manager of an Engine on a NullBackend and checks the order in which scenes hear
 * create, show, hide, destroy and quit. Scenes append a line per hook to a trace owned by the
 * fixture; a test starts a change, moves time on with advance, then takes the trace and compares
 * it whole. Setup steps end with takeTrace, so only the lines of the change under test remain. The
 * parameterized cases count taps on a button instead, to find out when an entering scene begins to
 * take touches.
 */
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NodeHandle;
using engine::Phase;
using engine::SceneEffect;
using engine::SceneParams;

using Trace = std::vector<std::string>;

// Writes each hook it hears to the trace, led by the name the scene was registered under. It holds
// a reference, so the trace must outlive its use.
class TracedScene final : public engine::Scene {
public:
    explicit TracedScene(Trace& trace) : trace(trace) {}
    void create(const SceneParams&) override { trace.push_back(name() + " create"); }
    void show(Phase phase, const SceneParams&) override {
        trace.push_back(name() + (phase == Phase::will ? " show will" : " show did"));
    }
    void hide(Phase phase) override { trace.push_back(name() + (phase == Phase::will ? " hide will" : " hide did")); }
    void destroy() override { trace.push_back(name() + " destroy"); }
    void quit() override { trace.push_back(name() + " quit"); }

private:
    Trace& trace;
};

struct SceneManagerTest : ::testing::Test {
    // Declared before engine, which is built on it and therefore has to be destroyed first.
    engine::NullBackend backend;
    engine::Engine engine{backend};
    Trace trace;

    SceneManagerTest() {
        // Each name gets a factory and not a scene; the create lines in the traces come when a
        // test enters the scene.
        for (const char* name : {"menu", "play", "over", "pause"})
            engine.scenes.registerScene(name, [this] { return std::make_unique<TracedScene>(trace); });
    }
    // With the default 400 ms the change is still under way when this returns, so a test sees the
    // will hooks first and the did hooks after advancing.
    void go(const char* name, double ms = 400) { engine.scenes.gotoScene(name, SceneEffect::fromBottom, ms, {}); }
    // Hands out the lines gathered so far and leaves an empty trace, so the next comparison starts
    // afresh.
    Trace takeTrace() { return std::exchange(trace, {}); }
};

TEST_F(SceneManagerTest, ASceneChangeHidesTheOldBeforeCreatingTheNew) {
    go("menu", 0);
    engine.advance(20);
    takeTrace();
    go("play");
    EXPECT_EQ(engine.scenes.currentSceneName(), "play");  // current from the moment the change begins
    EXPECT_EQ(takeTrace(), (Trace{"menu hide will", "play create", "play show will"}));
    // 450 ms runs past the 400 ms transition, so both did hooks arrive, the leaving scene's first.
    engine.advance(450);
    EXPECT_EQ(takeTrace(), (Trace{"menu hide did", "play show did"}));
}

TEST_F(SceneManagerTest, AnOverlayReachesTheSceneBelowUntilThatSceneIsRemoved) {
    go("play", 0);
    engine.advance(20);
    takeTrace();
    // An overlay does not hide the scene below it: the trace holds lines of pause alone, and play
    // stays the current scene.
    engine.scenes.showOverlay("pause", SceneEffect::fromTop, 400, {});
    engine.advance(450);
    EXPECT_EQ(takeTrace(), (Trace{"pause create", "pause show will", "pause show did"}));
    EXPECT_EQ(engine.scenes.currentSceneName(), "play");
    ASSERT_NE(engine.scenes.sceneBelowOverlay(), nullptr);
    EXPECT_EQ(engine.scenes.sceneBelowOverlay()->name(), "play");

    // Removing the scene under an overlay destroys it without hide hooks, and sceneBelowOverlay
    // returns null from then on.
    engine.scenes.removeScene("play");
    EXPECT_EQ(takeTrace(), (Trace{"play destroy"}));
    EXPECT_EQ(engine.scenes.sceneBelowOverlay(), nullptr);

    // Hiding an overlay also destroys it, whereas a scene left by a change stays loaded. The 200
    // ms cover the 120 ms effect.
    engine.scenes.hideOverlay(SceneEffect::zoomOutIn, 120);
    engine.advance(200);
    EXPECT_EQ(takeTrace(), (Trace{"pause hide will", "pause hide did", "pause destroy"}));
    EXPECT_EQ(engine.scenes.overlay(), nullptr);
}

TEST_F(SceneManagerTest, ASceneChangeWhileAnOverlayIsUpHidesItFirst) {
    go("play", 0);
    engine.scenes.showOverlay("pause", SceneEffect::fromTop, 0, {});
    engine.advance(20);
    takeTrace();
    // The overlay goes through both hide hooks and destroy before the old scene hears anything,
    // and without an advance, although the change itself lasts 400 ms.
    go("menu");
    EXPECT_EQ(takeTrace(), (Trace{"pause hide will", "pause hide did", "pause destroy", "play hide will",
                                  "menu create", "menu show will"}));
}

TEST_F(SceneManagerTest, RemovingTheLeavingSceneMidTransitionIsSafe) {
    go("play", 0);
    engine.advance(20);
    go("over");
    // 100 of the 400 ms have passed, so play is still on its way out when it is removed.
    engine.advance(100);
    takeTrace();
    engine.scenes.removeScene("play");
    // This brings the total to 500 ms, past the end of the transition. The removed scene gets no
    // hide did, and the entering one still gets its show did.
    engine.advance(400);
    EXPECT_EQ(takeTrace(), (Trace{"play destroy", "over show did"}));
    EXPECT_EQ(engine.scenes.scene("play"), nullptr);
}

TEST_F(SceneManagerTest, RemoveHiddenKeepsOnlyTheCurrentScene) {
    go("menu", 0);
    go("play", 0);
    go("over", 0);
    engine.advance(20);
    takeTrace();
    engine.scenes.removeHidden();
    EXPECT_EQ(takeTrace(), (Trace{"menu destroy", "play destroy"}));
    EXPECT_NE(engine.scenes.scene("over"), nullptr);
}

TEST_F(SceneManagerTest, AQuitTellsEveryLoadedSceneOnceAndDestroysNone) {
    go("menu", 0);
    go("play", 0);
    engine.scenes.showOverlay("pause", SceneEffect::none, 0, {});
    engine.advance(20);
    takeTrace();
    engine.scenes.quitAll();
    // The lines come in name order and not in load order: pause was loaded after play but is told
    // before it. No destroy follows, yet the scenes can no longer be looked up.
    EXPECT_EQ(takeTrace(), (Trace{"menu quit", "pause quit", "play quit"}));
    EXPECT_EQ(engine.scenes.scene("play"), nullptr);
}

TEST_F(SceneManagerTest, AChangeAskedForInsideAHookRunsAfterTheHook) {
    // Asks for another scene from within its own show hook, to check that the request waits until
    // the hook has returned.
    class Redirecting final : public engine::Scene {
    public:
        Redirecting(engine::SceneManager& scenes, Trace& trace) : scenes(scenes), trace(trace) {}
        void show(Phase phase, const SceneParams&) override {
            // An entry calls show for will and again for did; only the first may redirect.
            if (phase != Phase::will) return;
            scenes.gotoScene("menu", SceneEffect::crossFade, 0, {});
            // Written once gotoScene has returned. Had the change run inside that call, menu's
            // hooks would stand ahead of this line in the trace.
            trace.push_back("redirect show will returns");
        }

    private:
        engine::SceneManager& scenes;
        Trace& trace;
    };
    engine.scenes.registerScene("redirect", [this] { return std::make_unique<Redirecting>(engine.scenes, trace); });
    engine.scenes.gotoScene("redirect", SceneEffect::crossFade, 500, {});
    EXPECT_EQ(trace.front(), "redirect show will returns");
    // The held-back change has begun by the time the outer gotoScene returns, without an advance.
    EXPECT_EQ(engine.scenes.currentSceneName(), "menu");
}

TEST_F(SceneManagerTest, TheTraceNamesEveryChange) {
    Trace lines;
    engine.scenes.setTrace([&](const std::string& line) { lines.push_back(line); });
    go("play", 0);
    engine.scenes.showOverlay("pause", SceneEffect::fromTop, 0, {});
    engine.scenes.hideOverlay(SceneEffect::none, 0);
    EXPECT_EQ(lines, (Trace{"scene play", "overlay pause", "overlay hidden"}));
}

// A screen-wide button that counts the taps it takes.
class TappableScene final : public engine::Scene {
public:
    TappableScene(engine::DisplayList& displayList, int& taps) : displayList(displayList), taps(taps) {}
    void create(const SceneParams&) override {
        // Far larger than the coordinates used below, so the touch at (300, 700) lands on it.
        NodeHandle button = displayList.createRect(view(), 0, 0, 10000, 10000);
        displayList.get(button)->onTap = [this](const engine::TapEvent&) {
            ++taps;
            return true;
        };
    }

private:
    engine::DisplayList& displayList;
    int& taps;
};

struct EntryTouchCase {
    const char* what;
    bool isOverlay;
    double beganAfterMs;  // from the start of a 400 ms entry
    double heldMs;
    int taps;
};

class TouchesDuringEntry : public SceneManagerTest, public ::testing::WithParamInterface<EntryTouchCase> {};

TEST_P(TouchesDuringEntry, ActOnlyWhenTheyBeganAfterTheSceneFinishedEntering) {
    const EntryTouchCase& c = GetParam();
    int taps = 0;
    engine.scenes.registerScene("button", [&] { return std::make_unique<TappableScene>(engine.displayList, taps); });
    go("play", 0);
    engine.advance(20);
    if (c.isOverlay)
        engine.scenes.showOverlay("button", SceneEffect::fromBottom, 400, {});
    else
        go("button");
    // The moment the finger goes down decides. Down at 250 ms and held for 300, it lifts at 550,
    // after the 400 ms entry, and still counts no tap; down at 420 ms it counts one.
    engine.advance(c.beganAfterMs);
    engine.touch(engine::TouchPhase::began, 1, 300, 700);
    engine.advance(c.heldMs);
    engine.touch(engine::TouchPhase::ended, 1, 300, 700);
    EXPECT_EQ(taps, c.taps) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchesDuringEntry,
    ::testing::Values(EntryTouchCase{"scene, tap inside the entry", false, 250, 20, 0},
                      EntryTouchCase{"scene, began inside the entry, ended after it", false, 250, 300, 0},
                      EntryTouchCase{"scene, began once it is in", false, 420, 20, 1},
                      EntryTouchCase{"overlay, tap inside the entry", true, 250, 20, 0},
                      EntryTouchCase{"overlay, began inside the entry, ended after it", true, 250, 300, 0},
                      EntryTouchCase{"overlay, began once it is in", true, 420, 20, 1}));

}  // namespace
