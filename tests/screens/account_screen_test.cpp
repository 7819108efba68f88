/*
 * Follows the buttons of the account screen to where they lead: a policy page opened outside the
 * game, or the consent screen and from there a fake menu. Both real screens work on the same
 * record store, so a choice agreed to in one visit is there for the next. Each test starts with
 * openAccount(); the consent helper expects the consent screen to be in already.
 */
#include "game/SceneNames.h"
#include "game/screens/ConsentPopUpScreen.h"
#include "game/screens/MyAccountScreen.h"
#include "tests/screens/ScreenTestWorld.h"

#include "BuildSettings.h"

#include <string>

namespace {

namespace keys = game::keys;

class AccountScreen : public screentest::ScreenTestWorld {
protected:
    AccountScreen() {
        registerScreen<game::MyAccountScreen>(game::sceneNames::myAccountScreen);
        registerScreen<game::ConsentPopUpScreen>(game::sceneNames::consentPopUpScreen);
        registerFakePlayScreen(game::sceneNames::menuScreen);
    }
    void openAccount() {
        // The language is handed on from scene to scene, so a test can check that "ar" still
        // reaches the menu two screens later.
        go(game::sceneNames::myAccountScreen, params().set("languagePref", std::string("ar")));
        engine.advance(100);
    }
    void agreeOnTheConsentScreen() {
        // A failed ASSERT here ends this helper only; the calling test runs on, though it is
        // marked as failed.
        ASSERT_TRUE(tapControl("agreeButton"));
        engine.advance(600);
        ASSERT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
    }
};

struct PolicyButton {
    const char* id;
    const char* address;
};

class AccountPolicyButtons : public AccountScreen, public ::testing::WithParamInterface<PolicyButton> {};

TEST_P(AccountPolicyButtons, OpenTheirPageAndStay) {
    openAccount();
    ASSERT_TRUE(tapControl(GetParam().id));
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(backend.openedUrls.size(), 1u);
    EXPECT_EQ(backend.openedUrls[0], GetParam().address);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::myAccountScreen);
}

INSTANTIATE_TEST_SUITE_P(Pages, AccountPolicyButtons,
                         ::testing::Values(PolicyButton{"privacyPolicy", settings::privacyPolicyUrl},
                                           PolicyButton{"terms", settings::termsUrl}));

TEST_F(AccountScreen, ConsentSettingsLeadToTheConsentScreenWhoseAgreementLeadsToTheMenu) {
    openAccount();
    ASSERT_TRUE(tapControl("consentSettings"));
    // The current name changes with the tap itself, while the old scene is still leaving; it is
    // gone only after the 500 ms below.
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::consentPopUpScreen);
    engine.advance(500);
    EXPECT_EQ(engine.scenes.scene(game::sceneNames::myAccountScreen), nullptr);
    agreeOnTheConsentScreen();
    EXPECT_TRUE(record().get(keys::consentPopUpShownOnce));
    EXPECT_EQ(playLog.lastShowParams.text("languagePref"), "ar");
}

TEST_F(AccountScreen, ARefusalIsShownAgainAsARefusal) {
    openAccount();
    ASSERT_TRUE(tapControl("consentSettings"));
    engine.advance(500);
    // The switch starts on, so a single tap makes it a refusal.
    ASSERT_TRUE(tapControl("measureToggle"));
    agreeOnTheConsentScreen();
    ASSERT_FALSE(record().get(keys::consentDataGoogleAnalytics));

    openAccount();
    ASSERT_TRUE(tapControl("consentSettings"));
    engine.advance(500);
    // No switch is touched on this visit, so the refusal can survive only if the screen started
    // from the stored choice.
    agreeOnTheConsentScreen();
    EXPECT_FALSE(record().get(keys::consentDataGoogleAnalytics));
    EXPECT_TRUE(record().get(keys::consentDataAppodeal));
}

}  // namespace
