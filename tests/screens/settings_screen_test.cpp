/*
 * Drives the settings screen with simulated taps and checks what reaches the stored record, the
 * game service, the opened links and the scene list. The fixture stores a default record first; a
 * test then changes that record or plugs in the scripted service before it calls open(), and
 * press() taps one control and lets time run. Sign-ins and slot opens stay pending until the test
 * calls the listener or finishAllOpens(), so a result can arrive late, even on another screen. The
 * parameterised suites at the cloud, link and navigation buttons run one body over a table of
 * cases.
 */
#include "game/SceneNames.h"
#include "game/screens/LanguageSelectorScreen.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/SettingsScreen.h"
#include "game/screens/OpenWebLink.h"
#include "game/record/RecordDefaults.h"
#include "tests/screens/ScreenTestWorld.h"
#include "tests/support/ScriptedGameService.h"

#include "BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/store/RegularFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;

// The result handed to a waiting sign-in listener. Its phase is the same text that signInStored()
// writes, so both ways of being signed in leave the same value under gpgsDataUserPref.
const nlohmann::json signedIn{{"isError", false}, {"phase", "logged in"}};

class SettingsScreenTest : public screentest::ScreenTestWorld {
protected:
    // The settings and language selector screens are the real ones, because tests act on both; the
    // other destinations are fakes that need only be reached. The default record is stored here so
    // that a test can alter it before open().
    SettingsScreenTest() {
        registerScreen<game::SettingsScreen>(game::sceneNames::settingsScreen);
        registerScreen<game::LanguageSelectorScreen>(game::sceneNames::languageSelectorScreen);
        for (const char* scene :
             {game::sceneNames::menuScreen, game::sceneNames::myAccountScreen, game::sceneNames::creditScreen})
            registerFakePlayScreen(scene);
        saveRecord(game::buildDefaultRecord("01-02-2026", "3.1.1"));
    }
    // Without this call the scripted service is not connected, which is how the cloud cases with
    // no client run. Call it before open(), as the tests here do.
    void useService() { globalData.gameService = &service; }
    // Reads the whole record, changes one key and saves it again, so settings a test stored
    // earlier are kept.
    void signInStored() {
        game::GameRecord changed = record();
        changed.set(keys::gpgsDataUserPref, "logged in");
        saveRecord(changed);
    }
    // Opens in German, which title() relies on when it looks for the German heading. The clock
    // then moves on by the same 400 that go() was given.
    void open() {
        go(game::sceneNames::settingsScreen, params().set("languagePref", std::string("de")), 400);
        engine.advance(400);
    }
    // The assertion leaves only this helper, not the calling test; the id in its message tells
    // which of several presses found no control to tap.
    void press(const std::string& id) {
        ASSERT_TRUE(tapControl(id)) << id;
        engine.advance(500);
    }
    // On the language selector: a tap on the row `rows` below the band.
    void pickRowsBelow(int rows) {
        // Row height is rounded to a whole unit before it is multiplied, so the steps stay equal.
        // With a visible height of 1000, a row is 130 and rows = 2 lands 260 below the band's 0.53
        // mark. The tests open in German, from where one row down is "es" and two are "fr".
        const double y = engine.metrics().visibleY(0.53) + rows * std::round(0.13 * engine.metrics().visibleHeight);
        engine.touch(engine::TouchPhase::began, 1, 300, y);
        engine.touch(engine::TouchPhase::ended, 1, 300, y);
        engine.advance(500);
    }
    // A finger drag up the whole screen, held still before the lift.
    void scrollToEnd() {
        // The finger goes from 1300 to 300 in ten moves of 100, one per frame, so the list sees a
        // drag spread over about 167 ms and not a single jump.
        engine.touch(engine::TouchPhase::began, 1, 300, 1300);
        for (int k = 1; k <= 10; ++k) {
            engine.touch(engine::TouchPhase::moved, 1, 300, 1300 - 100 * k);
            engine.step(1000.0 / 60.0);
        }
        // The 200 ms pause and a lift at the last move's position keep the release from adding
        // speed of its own; the 800 ms after it let the list come to rest before a test taps or
        // measures.
        engine.advance(200);
        engine.touch(engine::TouchPhase::ended, 1, 300, 300);
        engine.advance(800);
    }
    // Finds the disc by position: first child of the view's first child. Putting another object in
    // front of either one makes this return the wrong node.
    const engine::Node* disc() {
        const engine::Node* view =
            engine.displayList.get(engine.scenes.scene(game::sceneNames::settingsScreen)->view());
        const engine::Node* visit = engine.displayList.get(view->children.front());
        return engine.displayList.get(visit->children.front());
    }
    // Walks the view's tree with a stack of handles and returns the text node whose words are the
    // German heading, or null when there is none. It depends on open() passing "de" and on that
    // exact translation.
    const engine::Node* title() const {
        std::vector<engine::NodeHandle> pending{engine.scenes.scene(game::sceneNames::settingsScreen)->view()};
        while (!pending.empty()) {
            const engine::Node* node = engine.displayList.get(pending.back());
            pending.pop_back();
            // A handle may resolve to no node; it is skipped before its kind or children are read.
            if (!node) continue;
            if (node->kind == engine::NodeKind::text && node->text.text == "Einstellungen") return node;
            pending.insert(pending.end(), node->children.begin(), node->children.end());
        }
        return nullptr;
    }
    // Every key but `key` holds what `before` held.
    void expectOnlyChanged(const game::GameRecord& before, std::string_view key) {
        // The key is erased from both copies, so this says nothing about whether its value
        // changed. Callers check the new value themselves.
        nlohmann::json was = before.json();
        nlohmann::json now = record().json();
        was.erase(std::string(key));
        now.erase(std::string(key));
        EXPECT_EQ(was, now);
    }

    testing_support::ScriptedGameService service;
};

// One press and what it must cause. A sign-in is expected when a client exists and the record is
// signed out, a slot open when a client exists and the record is signed in, and neither without a
// client. The calls list is compared in order, so a reload must come before the slot list is
// shown.
struct CloudCase {
    const char* button;
    bool hasClient;
    bool isSignedIn;
    int signIns;
    int opens;
    std::vector<std::string> calls;
};

class SettingsCloudButtons : public SettingsScreenTest, public ::testing::WithParamInterface<CloudCase> {};

// Follows one press through both stages: what was requested at once, then what is saved when the
// pending opens finish. One body serves upload and download because, with an empty slot, both end
// with the local record in the slot.
TEST_P(SettingsCloudButtons, SignInWhenNeededRunTheStepAndShowTheSlotList) {
    const CloudCase cloud = GetParam();
    if (cloud.hasClient) useService();
    if (cloud.isSignedIn) signInStored();
    open();
    press(cloud.button);

    // Must be an assertion that stops the test, since signIns[0] is read below when one sign-in is
    // expected.
    ASSERT_EQ(service.signIns.size(), static_cast<std::size_t>(cloud.signIns));
    if (cloud.signIns == 1) {
        EXPECT_TRUE(service.signIns[0].isUserInitiated);
    }
    EXPECT_EQ(service.opensRequested, cloud.opens);
    EXPECT_EQ(service.calls, cloud.calls);
    service.finishAllOpens();
    // Upload writes the screen's record; download finds the slot empty and uploads the file's.
    EXPECT_EQ(service.saved.size(), static_cast<std::size_t>(cloud.opens));
    if (!service.saved.empty()) {
        EXPECT_EQ(nlohmann::json::parse(service.saved[0].contents), record().json());
    }

    // The screen's sign-in stores its phase and syncs nothing.
    if (cloud.signIns == 1) {
        // The opens are counted again after the listener has run: being signed in now must not
        // start the upload or download that the press had asked for. The player has to press
        // again.
        service.signIns[0].listener(signedIn);
        EXPECT_EQ(record().get(keys::gpgsDataUserPref), "logged in");
        EXPECT_EQ(service.opensRequested, cloud.opens);
    }
}

// Signed out with a client, the slot list still appears but no slot is opened. The last row has a
// signed-in record without a client, so the stored phase alone must not set anything off.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingsCloudButtons,
    ::testing::Values(CloudCase{"cloudUpload", true, true, 0, 1, {"reloadSlots", "showSlots Blipbash"}},
                      CloudCase{"cloudDownload", true, true, 0, 1, {"reloadSlots", "showSlots Blipbash deleting"}},
                      CloudCase{"cloudUpload", true, false, 1, 0, {"reloadSlots", "showSlots Blipbash"}},
                      CloudCase{"cloudDownload", true, false, 1, 0, {"reloadSlots", "showSlots Blipbash deleting"}},
                      CloudCase{"cloudUpload", false, false, 0, 0, {}},
                      CloudCase{"cloudDownload", false, true, 0, 0, {}}));

// A sign-in asked for on this screen is answered after the player has left it and picked "fr". The
// result must be added to the record as it stands now; saving a copy kept from the time of the
// press would undo the language.
TEST_F(SettingsScreenTest, ALateSignInResultAfterALanguageChangeKeepsTheLanguage) {
    useService();
    open();
    // Turns sound off first, so the record also holds a change made on the settings screen that
    // the late result could wipe out.
    press("soundOn");
    press("cloudUpload");
    press("languageSelector");
    ASSERT_EQ(engine.scenes.currentSceneName(), game::sceneNames::languageSelectorScreen);
    pickRowsBelow(2);  // from "Deutsch" to "Français"
    ASSERT_EQ(record().get(keys::gameSettingsLanguageUserPref), "fr");
    const game::GameRecord beforeResult = record();

    ASSERT_EQ(service.signIns.size(), 1u);
    service.signIns[0].listener(signedIn);

    EXPECT_EQ(record().get(keys::gpgsDataUserPref), "logged in");
    expectOnlyChanged(beforeResult, keys::gpgsDataUserPref.name);
    EXPECT_EQ(record().get(keys::gameSettingsLanguageUserPref), "fr");
    EXPECT_FALSE(record().get(keys::gameSettingsSoundOn));
}

// The reverse order: the phase is stored while the selector is open, then the selector saves its
// choice. If it saved a copy of the record taken when it opened, "logged in" would be lost.
TEST_F(SettingsScreenTest, ASignInResultThatArrivesOnTheLanguageSelectorSurvivesTheNextChoice) {
    useService();
    open();
    press("cloudDownload");
    press("languageSelector");
    service.signIns.at(0).listener(signedIn);
    pickRowsBelow(1);
    EXPECT_EQ(record().get(keys::gameSettingsLanguageUserPref), "es");
    EXPECT_EQ(record().get(keys::gpgsDataUserPref), "logged in");
}

// Three steps that depend on each other: the result is stored, the night switch saves without
// losing it, and the second press sees the stored phase. That is why the sign-in count stays at 1
// and an upload follows, holding the night mode just switched on.
TEST_F(SettingsScreenTest, ASignInOnTheScreenSurvivesItsNextSaveAndLetsTheNextPressUpload) {
    useService();
    open();
    press("cloudUpload");
    service.signIns.at(0).listener(signedIn);
    press("nightModeOff");
    EXPECT_EQ(record().get(keys::gpgsDataUserPref), "logged in");
    press("cloudUpload");
    EXPECT_EQ(service.signIns.size(), 1u);
    service.finishAllOpens();
    ASSERT_EQ(service.saved.size(), 1u);
    EXPECT_TRUE(nlohmann::json::parse(service.saved[0].contents).at("gameSettingsNightMode").get<bool>());
}

// The copy is taken after the press and before the error arrives, so the comparison covers just
// what the failed result does to the record.
TEST_F(SettingsScreenTest, ASignInErrorLeavesTheRecordAlone) {
    useService();
    open();
    press("cloudDownload");
    const game::GameRecord before = record();
    service.signIns.at(0).listener({{"isError", true}, {"errorCode", 4}});
    EXPECT_EQ(record().json(), before.json());
}

// The slot holds 50 games played and Italian, and the download must put both in the file and in
// the copy the open screen works with. The file alone proves only half of that, hence the switch
// pressed afterwards.
TEST_F(SettingsScreenTest, ADownloadOfARecordWithMoreGamesReplacesTheScreensCopyToo) {
    useService();
    signInStored();
    game::GameRecord cloud = record();
    cloud.set(keys::inGameAnalyticsTotalGamePlayed, 50);
    cloud.set(keys::gameSettingsLanguageUserPref, "it");
    // The slot is filled under the name the game itself uses, otherwise the download would find it
    // empty and upload the local record.
    service.slots[globalData.snapshotFileName] = cloud.json().dump();
    open();
    press("cloudDownload");
    service.finishAllOpens();
    EXPECT_EQ(record().get(keys::inGameAnalyticsTotalGamePlayed), 50);

    // A stale copy would bring back the old game count and language here, although the file was
    // right a moment earlier.
    press("soundOn");  // saves the screen's copy whole
    EXPECT_EQ(record().get(keys::inGameAnalyticsTotalGamePlayed), 50);
    EXPECT_EQ(record().get(keys::gameSettingsLanguageUserPref), "it");
    EXPECT_FALSE(record().get(keys::gameSettingsSoundOn));
}

// The two controls are named after the state they show, not the action: pressing the visible
// "soundOn" turns sound off and puts "soundOff" in its place. The record is read straight after
// the press, with no scene change to trigger a save.
TEST_F(SettingsScreenTest, TheSoundSwitchSwapsItsImagesAndSavesOnlyItsKeyAtOnce) {
    open();
    ASSERT_TRUE(control("soundOn")->isVisible);
    ASSERT_FALSE(control("soundOff")->isVisible);
    const game::GameRecord before = record();
    press("soundOn");
    EXPECT_FALSE(record().get(keys::gameSettingsSoundOn));
    expectOnlyChanged(before, keys::gameSettingsSoundOn.name);
    EXPECT_FALSE(control("soundOn")->isVisible);
    EXPECT_TRUE(control("soundOff")->isVisible);
    press("soundOff");
    EXPECT_TRUE(record().get(keys::gameSettingsSoundOn));
    EXPECT_TRUE(control("soundOn")->isVisible);
}

// A record past the read bound, as another program may leave it while the
// game runs: the switch must not put a record of its own key in its place.
TEST_F(SettingsScreenTest, ASwitchNeverWritesOverARecordItCouldNotRead) {
    // The JSON is well formed, so size is its one fault: the padding alone equals the read bound,
    // and the braces and keys around it push the file past it.
    const std::string tooLarge = "{\"inGameAnalyticsTotalGamePlayed\": 10, \"pad\": \"" +
                                 std::string(engine::largestReadableFile, ' ') + "\"}";
    // The stream is a temporary that closes at the end of this statement, so the full file is on
    // disk before the screen opens.
    std::ofstream(folder.path() / "gameData.json") << tooLarge;
    open();

    press("soundOn");

    // A record made of defaults and the sound key would be far smaller, so an unchanged size shows
    // the file was not replaced. The change is still held as unsaved.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "gameData.json"), tooLarge.size());
    EXPECT_TRUE(store.hasUnsavedFiles());
}

// Compares the disc's fill with the gradient that screenBackdrop() gives for day and night, in
// both directions. The equal child count shows that the switch repaints the disc in place and does
// not add or drop objects in that group.
TEST_F(SettingsScreenTest, TheNightSwitchRefillsTheDiscAtOnceAndLeavesTheStars) {
    open();
    const engine::Node* view = engine.displayList.get(engine.scenes.scene(game::sceneNames::settingsScreen)->view());
    const std::size_t objectsBefore = engine.displayList.get(view->children.front())->children.size();
    const game::BackdropDisc night =
        game::screenBackdrop(game::BackdropScreen::settings, engine.metrics(), true).disc;
    const game::BackdropDisc day = game::screenBackdrop(game::BackdropScreen::settings, engine.metrics(), false).disc;
    ASSERT_EQ(disc()->fill, engine::Paint::gradient(day.first, day.second, day.direction));

    press("nightModeOff");
    EXPECT_TRUE(record().get(keys::gameSettingsNightMode));
    EXPECT_EQ(disc()->fill, engine::Paint::gradient(night.first, night.second, night.direction));
    EXPECT_EQ(engine.displayList.get(view->children.front())->children.size(), objectsBefore);
    EXPECT_TRUE(control("nightModeOn")->isVisible);
    EXPECT_EQ(title()->text.color, game::screenTextColor(true));  // readable on the night disc

    press("nightModeOn");
    EXPECT_FALSE(record().get(keys::gameSettingsNightMode));
    EXPECT_EQ(disc()->fill, engine::Paint::gradient(day.first, day.second, day.direction));
    EXPECT_EQ(title()->text.color, game::screenTextColor(false));
}

// Stores the opposite of the usual starting state before open(), so that controls left at a fixed
// default would fail.
TEST_F(SettingsScreenTest, TheSwitchesStartAsTheRecordSays) {
    game::GameRecord changed = record();
    changed.set(keys::gameSettingsSoundOn, false);
    changed.set(keys::gameSettingsNightMode, true);
    saveRecord(changed);
    open();
    EXPECT_TRUE(control("soundOff")->isVisible);
    EXPECT_FALSE(control("soundOn")->isVisible);
    EXPECT_TRUE(control("nightModeOn")->isVisible);
    EXPECT_EQ(title()->text.color, game::screenTextColor(true));  // readable on the night disc
    EXPECT_FALSE(control("nightModeOff")->isVisible);
}

struct LinkCase {
    const char* button;
    std::string address;
};

class SettingsWebLinks : public SettingsScreenTest, public ::testing::WithParamInterface<LinkCase> {};

// Scrolls first because the lower buttons start out of reach. Comparing the whole list of opened
// addresses shows that one tap opens one link, and the scene check shows the drag and tap did not
// also leave the screen.
TEST_P(SettingsWebLinks, OpenTheirAddressOnceScrolledIntoView) {
    open();
    scrollToEnd();
    press(GetParam().button);
    EXPECT_EQ(backend.openedUrls, std::vector<std::string>{GetParam().address});
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::settingsScreen);
}

// Addresses come from the build settings, and the maker's link depends on the store the build is
// for, so the table holds for every target store.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingsWebLinks,
    ::testing::Values(LinkCase{"moreApps", game::makerLink(settings::targetStore)},
                      LinkCase{"tannvikWebsite", settings::makerSiteUrl}, LinkCase{"orvelShop", settings::orvelUrl},
                      LinkCase{"facebook", settings::facebookUrl}, LinkCase{"messenger", settings::messengerUrl},
                      LinkCase{"twitter", settings::twitterUrl}, LinkCase{"youtube", settings::youtubeUrl},
                      LinkCase{"instagram", settings::instagramUrl},
                      LinkCase{"rate", settings::gamePageUrl}));  // the null device has no store pop-up

TEST_F(SettingsScreenTest, TheSocialRowStartsHalfBelowTheScreenAndScrollsFullyIntoView) {
    open();
    // Takes the node's centre in world space, which follows the scrolling, and adds half its
    // scaled height. With a centre at 1200, a height of 100 and a yScale of 0.5, the bottom is at
    // 1225. Just the node's own scale is counted.
    const auto bottomOf = [this](const char* id) {
        const engine::Node* node = control(id);
        const engine::Point centre = engine.displayList.worldTransform(node->self).apply({0.0, 0.0});
        return centre.y + node->height * node->yScale / 2.0;
    };
    const double screenBottom = engine.metrics().visibleY(1.0);
    EXPECT_GT(bottomOf("youtube"), screenBottom);
    scrollToEnd();
    EXPECT_LT(bottomOf("youtube"), screenBottom);
}

// The pop-up needs both a device that has it and a build for the "google" store. Any other build
// opens the game's page even on such a device, so the expected result depends on the build
// setting.
TEST_F(SettingsScreenTest, RateShowsTheGoogleStoresPopUpWhereTheDeviceHasIt) {
    backend.hasStoreRating = true;
    open();
    press("rate");
    if (std::string(settings::targetStore) == "google") {
        EXPECT_EQ(backend.storeRatings, std::vector<std::string>{"google"});
        EXPECT_TRUE(backend.openedUrls.empty());
    } else {
        EXPECT_EQ(backend.openedUrls, std::vector<std::string>{settings::gamePageUrl});
    }
}

struct NavigationCase {
    const char* button;
    const char* scene;
};

class SettingsNavigation : public SettingsScreenTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(SettingsNavigation, ChangesSceneCarryingTheLanguage) {
    open();
    press(GetParam().button);
    EXPECT_EQ(engine.scenes.currentSceneName(), GetParam().scene);
    // The fakes fill playLog when shown; the language selector is the real screen here, so there
    // are no logged parameters to compare.
    if (std::string(GetParam().scene) != game::sceneNames::languageSelectorScreen) {
        EXPECT_EQ(playLog.lastShowParams.text("languagePref"), "de");
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsNavigation,
                         ::testing::Values(NavigationCase{"languageSelector", game::sceneNames::languageSelectorScreen},
                                           NavigationCase{"myAccount", game::sceneNames::myAccountScreen},
                                           NavigationCase{"credit", game::sceneNames::creditScreen}));

}  // namespace
