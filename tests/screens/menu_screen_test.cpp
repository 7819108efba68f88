/*
 * Runs the menu screen in a simulated engine, with play screens that log what happens to them, and
 * checks which buttons are open, what a tap starts and when a rewarded video may be shown. A test
 * prepares the record or the ad client, opens the menu, and then taps controls or reads their
 * alpha: 1.0 for a button that works, 0.5 for a disabled one.
 */
#include "engine/services/AdClient.h"
#include "game/SceneNames.h"
#include "game/screens/MenuScreen.h"
#include "tests/screens/ScreenTestWorld.h"

namespace {

namespace keys = game::keys;

// Reports a rewarded video as loaded and no other ad type, and counts the calls to show. The
// listener given to start is dropped, so the menu never hears that a video ended.
class FakeAdClient final : public engine::AdClient {
public:
    void start(const std::string&, const std::vector<std::string>&, bool, Listener) override {}
    bool isStarted() const override { return true; }
    bool isLoaded(const std::string& adType) const override { return adType == "rewardedVideo"; }
    void show(const std::string&) override { ++shown; }
    int shown = 0;
};

class MenuScreen : public screentest::ScreenTestWorld {
protected:
    MenuScreen() {
        registerScreen<game::MenuScreen>(game::sceneNames::menuScreen);
        registerFakePlayScreen(game::sceneNames::playScreenA1);
        registerFakePlayScreen(game::sceneNames::playScreenA2);
    }
    void openMenu() {
        go(game::sceneNames::menuScreen, params());
        engine.advance(1000);
    }
    // A rewarded video loaded, on a record whose consent screen was agreed to.
    void agreeWithAVideoLoaded() {
        globalData.adClient = &ads;
        game::GameRecord agreed;
        agreed.set(keys::consentPopUpShownOnce, true);
        saveRecord(agreed);
    }
    // A missing control gives -1.0, which matches neither 1.0 nor 0.5, so a test fails on it
    // instead of taking it for a disabled button.
    double alphaOf(const std::string& id) {
        engine::Node* node = control(id);
        return node ? node->alpha : -1.0;
    }

    FakeAdClient ads;
};

TEST_F(MenuScreen, TheGameJustLeftOpensTheNextShortGameOnThatVisit) {
    // The result is saved while the play scene is being destroyed, so A2 can only be open if the
    // menu removes that scene before it reads the record.
    playLog.onDestroy = [this] {
        game::GameRecord completed = record();
        completed.set(keys::inGameAnalyticsTotalGamePlayed, 1);
        completed.set(keys::inGameAnalyticsGameCompletedA1, true);
        saveRecord(completed);
    };
    go(game::sceneNames::playScreenA1, params());
    engine.advance(20);
    openMenu();
    EXPECT_EQ(playLog.destroys, 1);
    EXPECT_EQ(alphaOf("playButtonA1"), 1.0);
    EXPECT_EQ(alphaOf("playButtonA2"), 1.0);
    EXPECT_EQ(alphaOf("playButtonA"), 1.0);
    EXPECT_EQ(alphaOf("playButtonA3"), 0.5);
    EXPECT_EQ(alphaOf("playButtonC1"), 0.5);
}

TEST_F(MenuScreen, ALockedButtonIgnoresTapsAndAnOpenOneStartsItsGame) {
    openMenu();
    ASSERT_TRUE(tapControl("playButtonA2"));
    // Long enough for a scene change to show; the menu must still be current after it.
    engine.advance(700);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);

    ASSERT_TRUE(tapControl("playButtonA1"));
    engine.advance(700);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::playScreenA1);
    EXPECT_EQ(playLog.lastShowParams.number("scoreTo"), 0.0);
    EXPECT_EQ(playLog.lastShowParams.number("overlayFrom"), 0.0);
    EXPECT_EQ(playLog.lastShowParams.number("playTimeTo"), 120.0);
}

TEST_F(MenuScreen, TheRewardedVideoButtonShowsOneVideoAndThenStaysDisabled) {
    agreeWithAVideoLoaded();
    openMenu();
    EXPECT_EQ(alphaOf("showRewardedAdsButton"), 1.0);

    ASSERT_TRUE(tapControl("showRewardedAdsButton"));
    ASSERT_TRUE(tapControl("showRewardedAdsButton"));
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(alphaOf("showRewardedAdsButton"), 0.5);
}

TEST_F(MenuScreen, NoRewardedVideoOnceAGameIsStarting) {
    agreeWithAVideoLoaded();
    openMenu();
    ASSERT_TRUE(tapControl("playButtonA1"));
    // The clock has not moved since the tap on A1, so the menu is still there to receive this tap
    // and has to refuse it.
    ASSERT_TRUE(tapControl("showRewardedAdsButton"));
    EXPECT_EQ(ads.shown, 0);
}

TEST_F(MenuScreen, WithoutConsentTheRewardedVideoButtonIsDisabled) {
    globalData.adClient = &ads;
    openMenu();
    EXPECT_EQ(alphaOf("showRewardedAdsButton"), 0.5);
    ASSERT_TRUE(tapControl("showRewardedAdsButton"));
    EXPECT_EQ(ads.shown, 0);
}

TEST_F(MenuScreen, RemovesEveryHiddenSceneOnceTheTitleHasDropped) {
    go(game::sceneNames::settingsScreen, params());
    engine.advance(20);
    go(game::sceneNames::menuScreen, params());
    engine.advance(100);
    // The hidden scene is still there 100 ms into the visit and must be gone by 700 ms.
    EXPECT_NE(engine.scenes.scene(game::sceneNames::settingsScreen), nullptr);
    engine.advance(600);
    EXPECT_EQ(engine.scenes.scene(game::sceneNames::settingsScreen), nullptr);
}

}  // namespace
