#include "game/backkey/onKeyEvent.h"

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
        if (phase == engine::Phase::will) visits.entries.emplace_back(name(), params);
    }

private:
    Visits& visits;
};

const std::vector<std::string> allScenes{
    "developedByScreen", "menuScreen",       "tutorialScreen",     "gameOverScreen",         "settingsScreen",
    "myAccountScreen",   "consentPopUpScreen", "scoreboardScreen", "creditScreen",           "languageSelectorScreen",
    "congratsFastyScreen", "congratScreen",  "overlayScreen",      "playScreenA",            "playScreenA1",
    "playScreenA2",      "playScreenA3",     "playScreenB",        "playScreenB1",           "playScreenB2",
    "playScreenC",       "playScreenC1"};

class BackRouterTest : public ::testing::Test {
protected:
    BackRouterTest() {
        for (const std::string& scene : allScenes)
            harness.engine.scenes.registerScene(scene, [this] { return std::make_unique<ProbeScene>(visits); });
        harness.context.currentLanguage = "pt";
        harness.context.sheets.emoji4 = std::make_shared<engine::ImageSheet>();
        harness.saveRecord([](game::GameRecord& r) { r.set(game::keys::gameSettingsLanguageUserPref, "pt"); });
    }
    void enter(const std::string& scene) {
        harness.engine.scenes.gotoScene(scene, engine::SceneEffect::none, 0, harness.context.sceneParams());
        harness.engine.advance(100);
        visits.entries.clear();
    }
    bool press(const std::string& key = "back", const std::string& phase = "up") {
        return game::onKeyEvent(harness.context, {key, phase});
    }

    testing_support::StartupHarness harness;
    Visits visits;
};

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

    EXPECT_EQ(press(), c.consumed);

    if (std::string(c.next).empty()) {
        EXPECT_TRUE(visits.entries.empty());
        EXPECT_EQ(harness.engine.scenes.currentSceneName(), c.scene);
        return;
    }
    ASSERT_EQ(visits.entries.size(), 1u);
    const auto& [entered, params] = visits.entries[0];
    EXPECT_EQ(entered, c.next);
    EXPECT_EQ(params.text("languagePref"), "pt");
    EXPECT_EQ(params.sheet("emojiImageSheet4From"), harness.context.sheets.emoji4);
    if (c.isOverlay) {
        EXPECT_EQ(harness.engine.scenes.overlayName(), "overlayScreen");
        EXPECT_EQ(params.text("fromGameScreen"), c.scene);
        EXPECT_EQ(harness.engine.scenes.currentSceneName(), c.scene);
    } else {
        EXPECT_FALSE(params.has("fromGameScreen"));
        EXPECT_EQ(harness.engine.scenes.currentSceneName(), c.next);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, BackRouteTest,
    ::testing::Values(RouteCase{"developedByScreen", false, "", false}, RouteCase{"menuScreen", false, "", false},
                      RouteCase{"consentPopUpScreen", false, "", false},
                      RouteCase{"playScreenA", true, "overlayScreen", true},
                      RouteCase{"playScreenA1", true, "overlayScreen", true},
                      RouteCase{"playScreenA2", true, "overlayScreen", true},
                      RouteCase{"playScreenA3", true, "overlayScreen", true},
                      RouteCase{"playScreenB", true, "overlayScreen", true},
                      RouteCase{"playScreenB1", true, "overlayScreen", true},
                      RouteCase{"playScreenB2", true, "overlayScreen", true},
                      RouteCase{"playScreenC", true, "overlayScreen", true},
                      RouteCase{"playScreenC1", true, "overlayScreen", true},
                      RouteCase{"tutorialScreen", true, "menuScreen", false},
                      RouteCase{"gameOverScreen", true, "menuScreen", false},
                      RouteCase{"settingsScreen", true, "menuScreen", false},
                      RouteCase{"scoreboardScreen", true, "menuScreen", false},
                      RouteCase{"congratsFastyScreen", true, "menuScreen", false},
                      RouteCase{"myAccountScreen", true, "settingsScreen", false},
                      RouteCase{"creditScreen", true, "settingsScreen", false},
                      RouteCase{"languageSelectorScreen", true, "settingsScreen", false},
                      RouteCase{"congratScreen", true, "", false},
                      // A scene without a row: nothing to hide, the key is consumed.
                      RouteCase{"overlayScreen", true, "", false}),
    [](const ::testing::TestParamInfo<RouteCase>& testInfo) { return std::string(testInfo.param.scene); });

TEST_F(BackRouterTest, OnlyTheReleaseOfBackActs) {
    enter("settingsScreen");
    EXPECT_FALSE(press("back", "down"));
    EXPECT_FALSE(press("enter", "up"));
    EXPECT_FALSE(press("space", "down"));
    EXPECT_TRUE(visits.entries.empty());
}

TEST_F(BackRouterTest, RoutesWithTheEffectAndTimeOfItsRow) {
    enter("gameOverScreen");
    press();
    // "crossFade" for 400 ms: still under way at 390 ms, done by 410 ms.
    harness.engine.advance(390);
    EXPECT_TRUE(harness.engine.scenes.isTransitioning());
    harness.engine.advance(20);
    EXPECT_FALSE(harness.engine.scenes.isTransitioning());
}

TEST_F(BackRouterTest, BackAgainOverThePauseOverlayAsksForItAgain) {
    enter("playScreenB");
    press();
    harness.engine.advance(500);
    visits.entries.clear();

    EXPECT_TRUE(press());

    ASSERT_EQ(visits.entries.size(), 1u);
    EXPECT_EQ(visits.entries[0].first, "overlayScreen");
    EXPECT_EQ(visits.entries[0].second.text("fromGameScreen"), "playScreenB");
}

TEST_F(BackRouterTest, LeavingTheLanguageSelectorTakesTheStoredLanguage) {
    enter("languageSelectorScreen");
    harness.saveRecord([](game::GameRecord& r) { r.set(game::keys::gameSettingsLanguageUserPref, "de"); });

    press();

    EXPECT_EQ(harness.context.currentLanguage, "de");
    ASSERT_EQ(visits.entries.size(), 1u);
    EXPECT_EQ(visits.entries[0].second.text("languagePref"), "de");
    enter("settingsScreen");
    press();
    EXPECT_EQ(visits.entries.at(0).second.text("languagePref"), "de");
}

TEST_F(BackRouterTest, AStoredLanguageOutsideTheElevenFallsBackToEnglish) {
    enter("languageSelectorScreen");
    harness.saveRecord([](game::GameRecord& r) { r.set(game::keys::gameSettingsLanguageUserPref, "tlh"); });

    press();

    EXPECT_EQ(harness.context.currentLanguage, "en");
}

TEST_F(BackRouterTest, OtherScenesHideAShownOverlay) {
    harness.engine.scenes.registerScene("someOtherScreen", [this] { return std::make_unique<ProbeScene>(visits); });
    enter("someOtherScreen");
    harness.engine.scenes.showOverlay("overlayScreen", engine::SceneEffect::none, 0, {});
    harness.engine.advance(50);

    EXPECT_TRUE(press());
    harness.engine.advance(150);

    EXPECT_EQ(harness.engine.scenes.overlay(), nullptr);
}

}  // namespace
