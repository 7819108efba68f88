/*
 * Checks how openFirstScene picks the opening scene and which clients it starts, using a saved
 * record and the harness's counting clients. Agreement and the number of counted games choose the
 * scene, while the consent flags decide about analytics and what the ad client is told. Further
 * tests catch the parameters handed to the scene, and show that a requested scene changes the
 * destination but not the client starts.
 */
#include "game/SceneNames.h"
#include "game/startup/FirstScene.h"

#include "tests/support/StartupHarness.h"

#include <gtest/gtest.h>

namespace {

using game::keys::consentDataAppodeal;
using game::keys::consentDataGoogleAnalytics;
using game::keys::consentPopUpShownOnce;
using game::keys::inGameAnalyticsTotalGamePlayed;

// The first four fields go into the record, the last three are the expected outcome. The consent
// screen appears when a game has been counted without agreement; with no game counted, a missing
// agreement still leads to the splash.
struct FirstSceneCase {
    bool agreed;
    int gamesCounted;
    bool adConsent;
    bool analyticsConsent;
    const char* scene;
    bool adClientStarted;
    bool analyticsStarted;
};

class FirstSceneTest : public ::testing::TestWithParam<FirstSceneCase> {};

TEST_P(FirstSceneTest, ChoosesTheSceneAndStartsWhatConsentAllows) {
    const FirstSceneCase& c = GetParam();
    testing_support::StartupHarness harness;
    harness.globalData.adAppKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
    game::GameRecord record = harness.saveRecord([&](game::GameRecord& r) {
        r.set(consentPopUpShownOnce, c.agreed);
        r.set(inGameAnalyticsTotalGamePlayed, c.gamesCounted);
        r.set(consentDataAppodeal, c.adConsent);
        r.set(consentDataGoogleAnalytics, c.analyticsConsent);
    });

    // The empty last argument means that no particular scene is requested, so the record decides.
    game::openFirstScene(harness.context, record, "");

    EXPECT_EQ(harness.engine.scenes.currentSceneName(), c.scene);
    // Counting the starts, instead of noting that one happened, also catches a client started
    // twice.
    EXPECT_EQ(harness.adClient.starts, c.adClientStarted ? 1 : 0);
    EXPECT_EQ(harness.analytics.starts, c.analyticsStarted ? 1 : 0);
    if (c.adClientStarted) {
        EXPECT_EQ(harness.adClient.appKey, harness.globalData.adAppKey);
        EXPECT_EQ(harness.adClient.adTypes, std::vector<std::string>{"rewardedVideo"});
        // Refused ad consent does not stop the client from starting once the player has agreed;
        // the refusal is passed on to it instead.
        EXPECT_EQ(harness.adClient.hasUserConsent, c.adConsent);
    }
}

INSTANTIATE_TEST_SUITE_P(Launches, FirstSceneTest,
                         ::testing::Values(
                             // A new player: the splash, no ad client, analytics only with consent.
                             FirstSceneCase{false, 0, false, false, game::sceneNames::developedByScreen, false, false},
                             FirstSceneCase{false, 0, true, true, game::sceneNames::developedByScreen, false, true},
                             // A counted game without agreement: the consent screen, and nothing starts.
                             FirstSceneCase{false, 1, true, true, game::sceneNames::consentPopUpScreen, false, false},
                             FirstSceneCase{false, 7, false, false, game::sceneNames::consentPopUpScreen, false, false},
                             // Agreed: the ad client starts with the ad consent, whichever it is.
                             FirstSceneCase{true, 0, false, false, game::sceneNames::developedByScreen, true, false},
                             FirstSceneCase{true, 3, true, false, game::sceneNames::developedByScreen, true, false},
                             FirstSceneCase{true, 3, false, true, game::sceneNames::developedByScreen, true, true},
                             FirstSceneCase{true, 12, true, true, game::sceneNames::developedByScreen, true, true}));

TEST(FirstSceneParamsTest, CarryTheLanguageAndTheSixSheetHandles) {
    testing_support::StartupHarness harness;
    harness.context.currentLanguage = "ja";
    // A distinct object, so the check below can prove that this very handle arrives. The other
    // five are checked for presence only.
    harness.context.sheets.star = std::make_shared<engine::ImageSheet>();
    game::GameRecord record = harness.saveRecord();
    engine::SceneParams received;
    // Takes the place of the real scene and copies its parameters out, because they are otherwise
    // visible only inside create. It holds a reference to a local that is destroyed before the
    // harness and its scenes, so it may touch it in create but not in a destructor.
    struct Probe final : engine::Scene {
        explicit Probe(engine::SceneParams& out) : out(out) {}
        void create(const engine::SceneParams& params) override { out = params; }
        engine::SceneParams& out;
    };
    // Must come before openFirstScene, and under the name that function chooses for a record with
    // no games counted.
    harness.engine.scenes.registerScene(game::sceneNames::developedByScreen,
                                        [&] { return std::make_unique<Probe>(received); });

    game::openFirstScene(harness.context, record, "");

    EXPECT_EQ(received.text("languagePref"), "ja");
    EXPECT_EQ(received.sheet("starImageSheetFrom"), harness.context.sheets.star);
    for (const char* key : {"starSheetInfoFrom", "emojiSheetInfo4From", "emojiImageSheet4From", "emojiSheetInfo5From",
                            "emojiImageSheet5From"})
        EXPECT_TRUE(received.has(key)) << key;
}

TEST(FirstSceneParamsTest, ARequestedSceneOpensInsteadOnceTheClientsHaveStarted) {
    testing_support::StartupHarness harness;
    // Agreement is needed for the ad client to start. This record would otherwise open the splash,
    // so arriving at the scoreboard shows that the request won.
    game::GameRecord record = harness.saveRecord([](game::GameRecord& r) { r.set(consentPopUpShownOnce, true); });

    game::openFirstScene(harness.context, record, game::sceneNames::scoreboardScreen);

    EXPECT_EQ(harness.engine.scenes.currentSceneName(), game::sceneNames::scoreboardScreen);
    EXPECT_EQ(harness.adClient.starts, 1);
}

}  // namespace
