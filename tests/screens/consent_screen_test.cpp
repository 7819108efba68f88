/*
 * Takes the consent screen from opening to agreement and checks what reaches the record, the
 * analytics and the game service, and which addresses the links open. The fake menu copies the
 * record while it is being created, which lets a test tell what was stored before the menu existed
 * from what came later. openConsent() and agree() each wait out their transition, so a test can
 * run them twice to see how stored choices come back.
 */
#include "game/SceneNames.h"
#include "game/screens/ConsentPopUpScreen.h"
#include "tests/screens/ScreenTestWorld.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedGameService.h"

#include "BuildSettings.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

namespace keys = game::keys;

// The menu is a stand-in that notes what the record held when it was made.
class ConsentScreen : public screentest::ScreenTestWorld {
protected:
    ConsentScreen() {
        registerScreen<game::ConsentPopUpScreen>(game::sceneNames::consentPopUpScreen);
        registerFakePlayScreen(game::sceneNames::menuScreen);
        globalData.analytics = &analytics;
        // Each load of the menu replaces the copy, so it reflects the latest one.
        playLog.onCreate = [this] { seenByTheMenu = record(); };
    }
    void openConsent() {
        go(game::sceneNames::consentPopUpScreen, params().set("languagePref", std::string("de")), 500);
        // Lasts as long as the transition, so the screen is fully in before a test taps it.
        engine.advance(500);
    }
    void agree() {
        ASSERT_TRUE(tapControl("agreeButton"));
        engine.advance(500);
    }
    // A finger drag from the lower part of the screen to the upper.
    void scrollDown() {
        engine.touch(engine::TouchPhase::began, 1, 300, 1300);
        // Ten moves of 60 units, one per frame: the first goes to 1240 and the last to 700, where
        // the finger is also lifted.
        for (int k = 1; k <= 10; ++k) {
            engine.touch(engine::TouchPhase::moved, 1, 300, 1300 - 60 * k);
            engine.step(1000.0 / 60.0);
        }
        // The finger rests before it is lifted, and the longer wait afterwards gives the scrolled
        // content time to settle.
        engine.advance(200);
        engine.touch(engine::TouchPhase::ended, 1, 300, 700);
        engine.advance(800);
    }

    testing_support::RecordingAnalytics analytics;
    // Empty until the menu is created, so checking that it holds a value also proves that the menu
    // was made.
    std::optional<game::GameRecord> seenByTheMenu;
};

// The flags say which switches get tapped off, so the stored consent is expected to be their
// opposite. With {true, false} the record should hold false for ads and true for measurement, and
// analytics should start once.
struct Choices {
    bool isAdSwitchedOff;
    bool isMeasureSwitchedOff;
};

class ConsentChoices : public ConsentScreen, public ::testing::WithParamInterface<Choices> {};

TEST_P(ConsentChoices, TheAgreementStoresTheSwitchesAndTodayBeforeTheMenuComes) {
    const Choices choices = GetParam();
    // A fixed day, set before the screen opens, so the stored dates can be compared exactly.
    backend.today = "05-03-2027";
    openConsent();
    EXPECT_EQ(backend.backgroundColor, (engine::Color{0.99, 0.99, 0.99, 1.0}));
    if (choices.isAdSwitchedOff) {
        ASSERT_TRUE(tapControl("adToggle"));
    }
    if (choices.isMeasureSwitchedOff) {
        ASSERT_TRUE(tapControl("measureToggle"));
    }
    EXPECT_FALSE(record().get(keys::consentPopUpShownOnce));  // nothing is stored before the agreement
    agree();

    ASSERT_TRUE(seenByTheMenu);
    EXPECT_TRUE(seenByTheMenu->get(keys::consentPopUpShownOnce));
    EXPECT_EQ(seenByTheMenu->get(keys::consentDataAppodeal), !choices.isAdSwitchedOff);
    EXPECT_EQ(seenByTheMenu->get(keys::consentDataGoogleAnalytics), !choices.isMeasureSwitchedOff);
    EXPECT_EQ(seenByTheMenu->get(keys::consentDataAppodealDate), "05-03-2027");
    EXPECT_EQ(seenByTheMenu->get(keys::consentDataGoogleAnalyticsDate), "05-03-2027");
    // Analytics may start only if measurement was agreed to; the ad switch has no say in it.
    EXPECT_EQ(analytics.starts, choices.isMeasureSwitchedOff ? 0 : 1);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
    EXPECT_EQ(playLog.lastShowParams.text("languagePref"), "de");
}

INSTANTIATE_TEST_SUITE_P(Switches, ConsentChoices,
                         ::testing::Values(Choices{false, false}, Choices{true, true}, Choices{true, false},
                                           Choices{false, true}));

// Agreeing again without touching the switches must not turn a refusal into consent.
TEST_F(ConsentScreen, ShownAgainAfterAnAgreementARefusalIsShownAsARefusal) {
    openConsent();
    ASSERT_TRUE(tapControl("adToggle"));
    agree();
    ASSERT_FALSE(record().get(keys::consentDataAppodeal));

    // Both dates must move to the new day although no switch is touched: they record the latest
    // agreement, not the latest change of a choice.
    backend.today = "06-03-2027";
    openConsent();
    agree();
    EXPECT_FALSE(record().get(keys::consentDataAppodeal));
    EXPECT_TRUE(record().get(keys::consentDataGoogleAnalytics));
    EXPECT_EQ(record().get(keys::consentDataAppodealDate), "06-03-2027");
    EXPECT_EQ(record().get(keys::consentDataGoogleAnalyticsDate), "06-03-2027");
}

TEST_F(ConsentScreen, ShownAgainTheSwitchesStartFromTheStoredChoices) {
    game::GameRecord refused;
    refused.set(keys::consentPopUpShownOnce, true);
    // One choice granted and one refused, so a tap on each must swap them. Had both switches
    // started on regardless of the record, the measurement tap would store false and the test
    // would fail.
    refused.set(keys::consentDataAppodeal, true);
    refused.set(keys::consentDataGoogleAnalytics, false);
    saveRecord(refused);
    openConsent();
    ASSERT_TRUE(tapControl("measureToggle"));
    ASSERT_TRUE(tapControl("adToggle"));
    agree();
    EXPECT_FALSE(record().get(keys::consentDataAppodeal));
    EXPECT_TRUE(record().get(keys::consentDataGoogleAnalytics));
}

TEST_F(ConsentScreen, ASecondAgreeTapWhileTheMenuComesInDoesNothing) {
    openConsent();
    ASSERT_TRUE(tapControl("agreeButton"));
    // Marks the record between the two taps. A second run of the agreement would write the day
    // over this text, so finding it intact shows that nothing was stored again.
    game::GameRecord changedMeanwhile = record();
    changedMeanwhile.set(keys::consentDataAppodealDate, "changed meanwhile");
    saveRecord(changedMeanwhile);

    // Only about two frames have passed since the first tap, so the leaving screen still has its
    // button and the tap does reach it.
    ASSERT_TRUE(tapControl("agreeButton"));
    engine.advance(600);
    EXPECT_EQ(record().get(keys::consentDataAppodealDate), "changed meanwhile");
    EXPECT_EQ(analytics.starts, 1);
    EXPECT_EQ(playLog.creates, 1);
}

TEST_F(ConsentScreen, WhenSignedInTheAgreedRecordIsUploaded) {
    testing_support::ScriptedGameService service;
    globalData.gameService = &service;
    game::GameRecord signedIn;
    // The signed-in state is read from the record, so it is saved before the screen opens.
    signedIn.set(keys::gpgsDataUserPref, "logged in");
    saveRecord(signedIn);
    openConsent();
    agree();
    // Completes the opens that the agreement left pending; the saved data is looked at only after
    // that.
    service.finishAllOpens();

    ASSERT_EQ(service.saved.size(), 1u);
    // Malformed text makes parse throw, and a missing key makes at() throw; either one fails the
    // test.
    const nlohmann::json uploaded = nlohmann::json::parse(service.saved[0].contents);
    EXPECT_EQ(uploaded.at("consentPopUpShownOnce"), true);
    EXPECT_EQ(uploaded.at("consentDataAppodeal"), true);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
}

struct Link {
    const char* id;
    const char* address;
    // When true, the test first proves that the button lies below the visible area, then scrolls
    // to it before tapping.
    bool isBelowTheFirstScreenful;
};

class ConsentLinks : public ConsentScreen, public ::testing::WithParamInterface<Link> {};

TEST_P(ConsentLinks, EachLinkOpensItsOwnAddressAndLeavesTheChoicesAlone) {
    const Link link = GetParam();
    openConsent();
    if (link.isBelowTheFirstScreenful) {
        const engine::Node* button = control(link.id);
        ASSERT_NE(button, nullptr);
        // Works out the position anew on each call, since scrolling moves the button. It compares
        // only the button's origin with the lower edge, so part of the button may still be cut
        // off.
        auto isOnScreen = [&] {
            return engine.displayList.worldTransform(button->self).apply({0.0, 0.0}).y < engine.metrics().visibleY(1.0);
        };
        EXPECT_FALSE(isOnScreen());
        scrollDown();
        EXPECT_TRUE(isOnScreen());
    }
    ASSERT_TRUE(tapControl(link.id));
    ASSERT_EQ(backend.openedUrls.size(), 1u);
    EXPECT_EQ(backend.openedUrls[0], link.address);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::consentPopUpScreen);
    // Following a link must not count as agreement.
    EXPECT_FALSE(record().get(keys::consentPopUpShownOnce));
}

INSTANTIATE_TEST_SUITE_P(Addresses, ConsentLinks,
                         ::testing::Values(Link{"adPartnerPrivacy", settings::adPartnerPrivacyUrl, false},
                                           Link{"measurementPartnerPrivacy", settings::measurementPartnerPrivacyUrl,
                                                false},
                                           Link{"privacyPolicy", settings::privacyPolicyUrl, true},
                                           Link{"terms", settings::termsUrl, true}));

}  // namespace
