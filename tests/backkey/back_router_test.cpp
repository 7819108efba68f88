/*
 * Drives onKeyEvent through a start-up harness in which probe scenes stand in for the real ones
 * and note the params they are shown with. A test enters a scene, presses back and then compares
 * the return value, the noted visits and the scene manager's state. One table-driven test covers
 * the route out of each scene; the others cover key phases, timing, the pause overlay and the
 * stored language. Time moves only when a test advances the engine.
 */
#include "game/SceneNames.h"
#include "game/backkey/OnKeyEvent.h"

#include "tests/support/StartupHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Remembers the params of every visit, by scene name.
struct Visits {
    std::vector<std::pair<std::string, engine::SceneParams>> entries;
};

class ProbeScene final : public engine::Scene {
public:
    explicit ProbeScene(Visits& visits) : visits(visits) {}
    void show(engine::Phase phase, const engine::SceneParams& params) override {
        // Notes the will phase alone, so that one visit makes one entry however many phases the
        // scene is shown in.
        if (phase == engine::Phase::will) visits.entries.emplace_back(name(), params);
    }

private:
    Visits& visits;
};

const std::vector<std::string> allScenes{
    game::sceneNames::developedByScreen,   game::sceneNames::menuScreen,
    game::sceneNames::tutorialScreen,      game::sceneNames::gameOverScreen,
    game::sceneNames::settingsScreen,      game::sceneNames::myAccountScreen,
    game::sceneNames::consentPopUpScreen,  game::sceneNames::scoreboardScreen,
    game::sceneNames::creditScreen,        game::sceneNames::languageSelectorScreen,
    game::sceneNames::congratsFastyScreen, game::sceneNames::congratScreen,
    game::sceneNames::overlayScreen,       game::sceneNames::playScreenA,
    game::sceneNames::playScreenA1,        game::sceneNames::playScreenA2,
    game::sceneNames::playScreenA3,        game::sceneNames::playScreenB,
    game::sceneNames::playScreenB1,        game::sceneNames::playScreenB2,
    game::sceneNames::playScreenC,         game::sceneNames::playScreenC1};

class BackRouterTest : public ::testing::Test {
protected:
    BackRouterTest() {
        // Each factory call makes a new scene, but all of them write to the fixture's one list,
        // which keeps the entries in order across scenes.
        for (const std::string& scene : allScenes)
            harness.engine.scenes.registerScene(scene, [this] { return std::make_unique<ProbeScene>(visits); });
        // "pt" rather than "en", so that a route falling back to English could not pass the
        // language checks.
        harness.context.currentLanguage = "pt";
        // A real sheet gives the route test a pointer of its own to compare; a null one could not
        // be told from a sheet that was never passed on.
        harness.context.sheets.emoji4 = std::make_shared<engine::ImageSheet>();
        // The record has to agree with the context because leaving the language selector takes the
        // language from the record, and the route test expects "pt" there too.
        harness.saveRecord([](game::GameRecord& r) { r.set(game::keys::gameSettingsLanguageUserPref, "pt"); });
    }
    // Brings a scene up with no effect and lets 100 ms pass so that it has settled. The list is
    // cleared last, which leaves only visits caused by later key presses.
    void enter(const std::string& scene) {
        harness.engine.scenes.gotoScene(scene, engine::SceneEffect::none, 0, harness.context.sceneParams());
        harness.engine.advance(100);
        visits.entries.clear();
    }
    // Returns what the router returns: true when it consumed the key.
    bool press(const std::string& key = "back", const std::string& phase = "up") {
        return game::onKeyEvent(harness.context, {key, phase});
    }

    testing_support::StartupHarness harness;
    Visits visits;
};

// One row of expectations: whether back is consumed, what is entered, and whether that is laid
// over the scene or replaces it. isOverlay is not read when next is empty.
struct RouteCase {
    const char* scene;
    bool consumed;
    const char* next;  // "" when nothing is entered
    bool isOverlay;
};

class BackRouteTest : public BackRouterTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(BackRouteTest, FollowsTheRowOfTheCurrentScene) {
    const RouteCase& c = GetParam();
    enter(c.scene);

    // The engine is not advanced after this press, so the checks below require the new scene to be
    // entered and named current within the call itself, even where a transition is still running.
    EXPECT_EQ(press(), c.consumed);

    if (std::string(c.next).empty()) {
        EXPECT_TRUE(visits.entries.empty());
        EXPECT_EQ(harness.engine.scenes.currentSceneName(), c.scene);
        return;
    }
    // ASSERT rather than EXPECT, because the next line reads the first entry and must not run on
    // an empty list.
    ASSERT_EQ(visits.entries.size(), 1u);
    const auto& [entered, params] = visits.entries[0];
    EXPECT_EQ(entered, c.next);
    EXPECT_EQ(params.text("languagePref"), "pt");
    EXPECT_EQ(params.sheet("emojiImageSheet4From"), harness.context.sheets.emoji4);
    // An overlay leaves the current scene in place and is told its name through fromGameScreen. A
    // full change of scene must not carry that param.
    if (c.isOverlay) {
        EXPECT_EQ(harness.engine.scenes.overlayName(), game::sceneNames::overlayScreen);
        EXPECT_EQ(params.text("fromGameScreen"), c.scene);
        EXPECT_EQ(harness.engine.scenes.currentSceneName(), c.scene);
    } else {
        EXPECT_FALSE(params.has("fromGameScreen"));
        EXPECT_EQ(harness.engine.scenes.currentSceneName(), c.next);
    }
}

// The rows show three outcomes: the key is left unconsumed, consumed with a route, or consumed
// with nothing entered. The scene name also serves as the test's name, and GoogleTest requires
// those to be unique and made of letters, digits and underscores, so a scene can have only one row
// here.
INSTANTIATE_TEST_SUITE_P(
    EveryScene, BackRouteTest,
    ::testing::Values(RouteCase{game::sceneNames::developedByScreen, false, "", false},
                      RouteCase{game::sceneNames::menuScreen, false, "", false},
                      RouteCase{game::sceneNames::consentPopUpScreen, false, "", false},
                      RouteCase{game::sceneNames::playScreenA, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenA1, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenA2, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenA3, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenB, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenB1, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenB2, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenC, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::playScreenC1, true, game::sceneNames::overlayScreen, true},
                      RouteCase{game::sceneNames::tutorialScreen, true, game::sceneNames::menuScreen, false},
                      RouteCase{game::sceneNames::gameOverScreen, true, game::sceneNames::menuScreen, false},
                      RouteCase{game::sceneNames::settingsScreen, true, game::sceneNames::menuScreen, false},
                      RouteCase{game::sceneNames::scoreboardScreen, true, game::sceneNames::menuScreen, false},
                      RouteCase{game::sceneNames::congratsFastyScreen, true, game::sceneNames::menuScreen, false},
                      RouteCase{game::sceneNames::myAccountScreen, true, game::sceneNames::settingsScreen, false},
                      RouteCase{game::sceneNames::creditScreen, true, game::sceneNames::settingsScreen, false},
                      RouteCase{game::sceneNames::languageSelectorScreen, true, game::sceneNames::settingsScreen,
                                false},
                      RouteCase{game::sceneNames::congratScreen, true, "", false},
                      // A scene without a row: nothing to hide, the key is consumed.
                      RouteCase{game::sceneNames::overlayScreen, true, "", false}),
    [](const ::testing::TestParamInfo<RouteCase>& testInfo) { return std::string(testInfo.param.scene); });

// Starts on the settings scene because releasing back there does lead somewhere, so an empty list
// shows that these keys were ignored.
TEST_F(BackRouterTest, OnlyTheReleaseOfBackActs) {
    enter(game::sceneNames::settingsScreen);
    EXPECT_FALSE(press("back", "down"));
    EXPECT_FALSE(press("enter", "up"));
    EXPECT_FALSE(press("space", "down"));
    EXPECT_TRUE(visits.entries.empty());
}

// Checks the duration from both sides, so a route that is either clearly shorter or clearly longer
// than its row says fails.
TEST_F(BackRouterTest, RoutesWithTheEffectAndTimeOfItsRow) {
    enter(game::sceneNames::gameOverScreen);
    press();
    // "crossFade" for 400 ms: still under way at 390 ms, done by 410 ms.
    harness.engine.advance(390);
    EXPECT_TRUE(harness.engine.scenes.isTransitioning());
    harness.engine.advance(20);
    EXPECT_FALSE(harness.engine.scenes.isTransitioning());
}

// With the overlay up, the play scene is still the current one, so a second press follows the same
// row and enters the overlay anew.
TEST_F(BackRouterTest, BackAgainOverThePauseOverlayAsksForItAgain) {
    enter(game::sceneNames::playScreenB);
    press();
    harness.engine.advance(500);
    // Drops the visit of the first press, so that the single entry expected below can come only
    // from the second.
    visits.entries.clear();

    EXPECT_TRUE(press());

    ASSERT_EQ(visits.entries.size(), 1u);
    EXPECT_EQ(visits.entries[0].first, game::sceneNames::overlayScreen);
    EXPECT_EQ(visits.entries[0].second.text("fromGameScreen"), game::sceneNames::playScreenB);
}

TEST_F(BackRouterTest, LeavingTheLanguageSelectorTakesTheStoredLanguage) {
    enter(game::sceneNames::languageSelectorScreen);
    // Written after entering, as a choice made on the selector would be; the context still says
    // "pt" until back is pressed.
    harness.saveRecord([](game::GameRecord& r) { r.set(game::keys::gameSettingsLanguageUserPref, "de"); });

    press();

    EXPECT_EQ(harness.context.currentLanguage, "de");
    ASSERT_EQ(visits.entries.size(), 1u);
    EXPECT_EQ(visits.entries[0].second.text("languagePref"), "de");
    // A second route, from a scene other than the selector, shows that the new language stays in
    // the context and was not just passed along once.
    enter(game::sceneNames::settingsScreen);
    press();
    EXPECT_EQ(visits.entries.at(0).second.text("languagePref"), "de");
}

// "tlh" is none of the known codes, and the record accepts it as written, so the fallback has to
// happen when the language is read back.
TEST_F(BackRouterTest, AStoredLanguageOutsideTheElevenFallsBackToEnglish) {
    enter(game::sceneNames::languageSelectorScreen);
    harness.saveRecord([](game::GameRecord& r) { r.set(game::keys::gameSettingsLanguageUserPref, "tlh"); });

    press();

    EXPECT_EQ(harness.context.currentLanguage, "en");
}

TEST_F(BackRouterTest, OtherScenesHideAShownOverlay) {
    // This name is not in allScenes, so the fixture has not registered it. It reaches the router
    // as a scene without a route of its own.
    harness.engine.scenes.registerScene("someOtherScreen", [this] { return std::make_unique<ProbeScene>(visits); });
    enter("someOtherScreen");
    // Shown directly on the scene manager, not through a key press, to put an overlay over a scene
    // that would not open one itself.
    harness.engine.scenes.showOverlay(game::sceneNames::overlayScreen, engine::SceneEffect::none, 0, {});
    harness.engine.advance(50);

    EXPECT_TRUE(press());
    // Gives the hiding time to finish before the overlay is expected to be gone.
    harness.engine.advance(150);

    EXPECT_EQ(harness.engine.scenes.overlay(), nullptr);
}

}  // namespace
