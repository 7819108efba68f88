/*
 * Builds the settings page anew on each visit from two tables, one of buttons and one of switches,
 * and carries out their taps. show loads a copy of the record and calls build, which draws the
 * backdrop and a scroll view holding the title and the controls. A button tap goes through press
 * to a cloud step, a scene change, a rating or a web page; a switch tap goes through toggle, which
 * changes the copy and saves it. Cloud callbacks may share that copy, and hasLeft lets one scene
 * change through per visit.
 */
#include "game/screens/SettingsScreen.h"

#include "BuildSettings.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/ScrollView.h"
#include "game/SceneNames.h"
#include "game/image/SettingsButtonSheet.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/OpenWebLink.h"
#include "game/screens/ScreenRecord.h"
#include "game/screens/ScreenTitle.h"
#include "game/screens/SettingsCloudButtons.h"

#include <array>
#include <memory>

namespace game {

namespace {

// Row centres as fractions of the visible height. The last one, 1.0, lies right on the lower edge,
// so half of that row is out of view until the page is scrolled.
constexpr std::array<double, 5> rowsOfVisible{0.26, 0.46, 0.66, 0.86, 1.0};
constexpr double gridScale = 0.85;
constexpr int socialRow = 5;
constexpr double socialScale = 0.8;
constexpr double pageOfVisible = 1.18;  // the social row comes fully into view by scrolling

enum class Action { cloudUpload, cloudDownload, goTo, rate, moreApps, webLink };

}  // namespace

// One entry of the button table. The tap listeners keep a reference to their entry, so entries
// must live as long as the screen, as those of the constant table below do.
struct SettingsButton {
    const char* id;
    const char* defaultFrame;
    const char* overFrame;
    int row;  // from 1
    double xOfVisible;
    Action action;
    const char* target = "";  // the scene, or the web address
};

// Two images at one place, exactly one of them shown: the one of the key's state.
struct SettingsSwitch {
    const char* onId;
    const char* offId;
    const char* onFrame;
    const char* offFrame;
    double xOfVisible;
    RecordKey<bool> key;
};

namespace {

// A new button needs a row from 1 to 5, as rowY does not check it, and frame names found in the
// settings button sheet. target matters only to goTo and webLink.
constexpr std::array<SettingsButton, 14> buttons{{
    {"cloudUpload", "cloudUploadDef", "cloudUploadOver", 1, 0.15, Action::cloudUpload},
    {"cloudDownload", "cloudDownloadDef", "cloudDownloadOver", 1, 0.5, Action::cloudDownload},
    {"languageSelector", "languageButtonDef", "languageButtonOver", 1, 0.85, Action::goTo,
     sceneNames::languageSelectorScreen},
    {"myAccount", "accountDef", "accountOver", 2, 0.15, Action::goTo, sceneNames::myAccountScreen},
    {"rate", "rateButtonDef", "rateButtonOver", 3, 0.15, Action::rate},
    {"credit", "creditsButtonDef", "creditsButtonOver", 3, 0.5, Action::goTo, sceneNames::creditScreen},
    {"moreApps", "moreAppsButtonDef", "moreAppsButtonOver", 3, 0.85, Action::moreApps},
    {"tannvikWebsite", "TannvikLogoDef", "TannvikLogoOver", 4, 0.15, Action::webLink, settings::makerSiteUrl},
    {"orvelShop", "shopButtonDef", "shopButtonOver", 4, 0.85, Action::webLink, settings::orvelUrl},
    {"facebook", "fbDef", "fbOver", 5, 0.1, Action::webLink, settings::facebookUrl},
    {"messenger", "messengerDef", "messengerOver", 5, 0.3, Action::webLink, settings::messengerUrl},
    {"twitter", "twitterDef", "twitterOver", 5, 0.5, Action::webLink, settings::twitterUrl},
    {"youtube", "youtubeDef", "youtubeOver", 5, 0.7, Action::webLink, settings::youtubeUrl},
    {"instagram", "instagramDef", "instagramOver", 5, 0.9, Action::webLink, settings::instagramUrl},
}};

// The frames of the second switch are named for the light: night mode on shows lightOff.
constexpr std::array<SettingsSwitch, 2> switches{{
    {"soundOn", "soundOff", "soundOnButtonDef", "soundOffButtonDef", 0.5, keys::gameSettingsSoundOn},
    {"nightModeOn", "nightModeOff", "lightOff", "lightOn", 0.85, keys::gameSettingsNightMode},
}};
constexpr int switchRow = 2;

// Rows count from 1 and the array from 0: row 3 reads index 2 and lies at 0.66 of the visible
// height.
double rowY(const engine::ContentMetrics& metrics, int row) {
    return metrics.visibleY(rowsOfVisible[static_cast<std::size_t>(row - 1)]);
}

}  // namespace

// The sheet is loaded once here, and every build uses the same handle.
SettingsScreen::SettingsScreen(GameContext& context)
    : context(context), buttonSheet(context.engine.backend.loadSheet(settingsButtonSheet())) {}

void SettingsScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    // All the work is done before the screen appears; the other phase has nothing to add.
    if (phase != engine::Phase::will) return;
    engine::SceneManager& scenes = context.engine.scenes;
    passedOn = ScreenParams::from(params);
    scenes.removeScene(sceneNames::languageSelectorScreen);
    scenes.removeHidden();
    // Loaded afresh on each visit, so the switches show what other screens have saved since. A new
    // object is made instead of refilling the old one, which a sign-in callback may still hold.
    record = std::make_shared<GameRecord>(loadScreenRecord(context.globalData));
    hasLeft = false;
    build();
}

void SettingsScreen::build() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    // Everything drawn during a visit hangs under this one group, so removing it clears the
    // previous visit before the new one is drawn.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    const bool isNightMode = record->get(keys::gameSettingsNightMode);
    disc = drawScreenBackdrop(engine, visit, passedOn.sheets,
                              screenBackdrop(BackdropScreen::settings, engine.metrics(), isNightMode));

    // The window is the visible area and the content is 1.18 times as high: at a visible height of
    // 480 the content is 566.4, which leaves 86.4 to scroll.
    const engine::ScrollView scroll(engine, visit,
                                    {metrics.visibleX(0.5), metrics.visibleY(0.5), metrics.visibleWidth,
                                     metrics.visibleHeight, metrics.visibleWidth, pageOfVisible * metrics.visibleHeight});
    // Placed in screen coordinates, like everything outside the view.
    const engine::NodeHandle page = engine.displayList.createGroup(scroll.content());
    engine::Node& pageNode = *engine.displayList.get(page);
    // Cancels the visible area's own offset. If visibleX(0.0) is -20, the page stands at 20, and a
    // child placed at -20 falls on the left edge of the scroll content.
    pageNode.x = -metrics.visibleX(0.0);
    pageNode.y = -metrics.visibleY(0.0);

    title = addScreenTitle(engine, page, {"Settings", passedOn.languagePref, 50.0, false, screenTextColor(isNightMode)});
    for (const SettingsButton& button : buttons) addButton(page, button);
    for (const SettingsSwitch& entry : switches) addSwitch(page, entry);
}

void SettingsScreen::addButton(engine::NodeHandle page, const SettingsButton& button) {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    const engine::SheetInfo& info = settingsButtonSheet();
    const engine::ImageButton created = engine::ImageButton::create(
        displayList, page,
        {buttonSheet, info.getFrameIndex(button.defaultFrame), info.getFrameIndex(button.overFrame), button.id,
         metrics.visibleX(button.xOfVisible), rowY(metrics, button.row), [this, &button] { press(button); }});
    engine::Node& node = *displayList.get(created.node());
    node.xScale = node.yScale = button.row == socialRow ? socialScale : gridScale;
}

// Works in two passes, because each tap listener needs the handles of both images and the second
// does not exist until the first loop ends.
void SettingsScreen::addSwitch(engine::NodeHandle page, const SettingsSwitch& entry) {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    const engine::SheetInfo& info = settingsButtonSheet();
    const bool isOn = record->get(entry.key);
    std::array<engine::NodeHandle, 2> images{};  // on, off
    for (bool showsOn : {true, false}) {
        const engine::NodeHandle image =
            displayList.createImage(page, buttonSheet, info.getFrameIndex(showsOn ? entry.onFrame : entry.offFrame));
        engine::Node& node = *displayList.get(image);
        node.x = metrics.visibleX(entry.xOfVisible);
        node.y = rowY(metrics, switchRow);
        node.xScale = node.yScale = gridScale;
        node.id = showsOn ? entry.onId : entry.offId;
        // Starts the pair with one image shown, which the swap in the tap listener relies on:
        // flipping both keeps exactly one visible.
        node.isVisible = showsOn == isOn;
        images[showsOn ? 0 : 1] = image;
    }
    for (bool showsOn : {true, false}) {
        engine::Node& node = *displayList.get(images[showsOn ? 0 : 1]);
        // Each listener keeps its own copy of the two handles, since the local array ends with
        // this method. The entry is held by reference and comes from the constant table.
        node.onTap = [this, &entry, &displayList, images, showsOn](const engine::TapEvent&) {
            // The tap swaps the two images; the one now shown says the new state.
            for (engine::NodeHandle image : images)
                if (engine::Node* shown = displayList.get(image)) shown->isVisible = !shown->isVisible;
            // The tapped image stood for the old state, so the new one is its opposite: a tap on
            // the soundOn image stores false.
            toggle(entry, !showsOn);
            return true;
        };
    }
}

void SettingsScreen::toggle(const SettingsSwitch& entry, bool isOn) {
    record->set(entry.key, isOn);
    // Writes the whole copy, not just the switched key. That is why onSettingsSignInResult also
    // puts the sign-in state into this copy.
    saveScreenRecord(context.globalData, *record);
    // Keys are told apart by name. The sound switch ends here, as nothing else on the page depends
    // on it.
    if (entry.key.name != keys::gameSettingsNightMode.name) return;
    // The disc and the title, which must stay readable on it, take the new
    // palette at once; the stars stay as they are.
    engine::DisplayList& displayList = context.engine.displayList;
    // Only the colours and the gradient direction are taken from this new backdrop; the disc
    // already drawn keeps its place and size.
    const BackdropDisc colors = screenBackdrop(BackdropScreen::settings, context.engine.metrics(), isOn).disc;
    paintBackdropDisc(displayList, disc, engine::Paint::gradient(colors.first, colors.second, colors.direction));
    // Changes the colour on the existing node, so the title keeps its text, place and handle.
    if (engine::Node* node = displayList.get(title)) node->text.color = screenTextColor(isOn);
}

void SettingsScreen::press(const SettingsButton& button) {
    switch (button.action) {
    case Action::cloudUpload:
        // Hands over the shared copy itself, so a sign-in state that arrives later is seen by the
        // next cloud press on this visit.
        pressCloudButton(context, record, CloudButton::upload);
        return;
    case Action::cloudDownload:
        pressCloudButton(context, record, CloudButton::download);
        return;
    case Action::goTo:
        goTo(button.target);
        return;
    case Action::rate:
        rate();
        return;
    case Action::moreApps:
        openWebLink(context.engine, makerLink(settings::targetStore), WebLinkMode::openAndCheck);
        return;
    case Action::webLink:
        openWebLink(context.engine, button.target, WebLinkMode::openAndCheck);
        return;
    }
}

void SettingsScreen::goTo(const std::string& scene) {
    // Stops a second tap during the 400 ms transition from starting another scene change. The flag
    // stays set until show runs again.
    if (hasLeft) return;
    hasLeft = true;
    context.engine.scenes.gotoScene(scene, engine::SceneEffect::fromBottom, 400, passedOn.sceneParams());
}

// A device without the store's own pop-up opens the game's page instead.
void SettingsScreen::rate() {
    const std::string store = settings::targetStore;
    // The device is asked only when the store is "google"; for any other store the check stops at
    // the first half and the page opens. A false answer from the device leads to the page too.
    if (store == "google" && context.engine.backend.device().requestStoreRating(store)) return;
    openWebLink(context.engine, settings::gamePageUrl, WebLinkMode::openAndCheck);
}

}  // namespace game
