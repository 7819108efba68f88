/*
 * Builds the main menu and sends the player on to the chosen scene. The will phase of show removes
 * the scenes left behind, loads the record and passes it to build, which creates everything except
 * the title. The did phase drops the title into the `visit` group, so will must have run before
 * it. play and goTo share `hasLeft`, which lets one scene change through per visit.
 */
#include "game/screens/MenuScreen.h"

#include "game/SceneNames.h"
#include "game/image/MainMenuSheet.h"
#include "game/image/PlayButtonsSheet.h"
#include "game/play/PlayScreenList.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/RewardedVideoRule.h"
#include "game/screens/ScreenRecord.h"
#include "game/texts/Translations.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// The same name is used to ask whether a video is loaded and to show it, so the two must not drift
// apart.
constexpr const char* rewardedVideo = "rewardedVideo";
constexpr double titleScale = 0.85;
// Both the title's resting place and the version text's place come from this value; the text is
// placed before the title exists.
constexpr double titleRestOfVisible = 0.19;
constexpr double titleDropMs = 500.0;
constexpr double bottomRowOfVisible = 0.885;
constexpr double bottomButtonScale = 0.85;

// Removed by name before the record is read, with every play screen, so the
// game just left is in it.
constexpr std::array<std::string_view, 3> screensLeftBehind{sceneNames::overlayScreen, sceneNames::gameOverScreen,
                                                            sceneNames::scoreboardScreen};

}  // namespace

MenuScreen::MenuScreen(GameContext& context)
    : context(context),
      sheets{context.engine.backend.loadSheet(mainMenuSheet()), context.engine.backend.loadSheet(playButtonsSheet())} {}

// The will phase of show reads the parameters again, so those of the current visit replace these.
void MenuScreen::create(const engine::SceneParams& params) { passedOn = ScreenParams::from(params); }

void MenuScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    // The title is left to this phase so that its drop starts once the screen has arrived; nothing
    // is loaded or rebuilt here.
    if (phase == engine::Phase::did) {
        dropTitle();
        return;
    }
    passedOn = ScreenParams::from(params);
    // Every name is passed without asking whether that scene exists.
    for (std::string_view scene : screensLeftBehind) context.engine.scenes.removeScene(std::string(scene));
    for (const PlayScreenConfig& play : playScreens) context.engine.scenes.removeScene(std::string(play.sceneName));
    build(loadScreenRecord(context.globalData));
}

void MenuScreen::build(const GameRecord& record) {
    engine::Engine& engine = context.engine;
    // The object is reused between visits; without this reset, the play, bottom-row and video
    // buttons would stay dead after the first departure.
    hasLeft = false;
    // Removes the earlier visit's whole group, the title included, which dropTitle creates anew
    // each time.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    const bool isNightMode = record.get(keys::gameSettingsNightMode);
    drawScreenBackdrop(engine, visit, passedOn.sheets, screenBackdrop(BackdropScreen::menu, engine.metrics(), isNightMode));
    addTexts(record);
    addBottomButtons(record);
    buildPlayStrip(engine, visit, sheets, openPlayButtons(record),
                   [this](const PlayScreenConfig& screen) { play(screen); });
}

void MenuScreen::addTexts(const GameRecord& record) {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    const engine::Color color = screenTextColor(record.get(keys::gameSettingsNightMode));
    const engine::SheetFrame& title = mainMenuSheet().frame(mainMenuSheet().getFrameIndex("mainTitle"));

    engine::TextStyle version;
    version.text = record.get(keys::gameSettingsVersion);
    version.fontSize = 26.0;
    version.color = color;
    // Measured from the title's frame, because its image isn't there yet. A frame of 600 by 200 at
    // scale 0.85 puts the text 255 right of the middle and 85 + 16 = 101 below the title's resting
    // y.
    const engine::NodeHandle versionText =
        displayList.createText(visit, version, metrics.visibleX(0.5) + titleScale * title.untrimmedWidth() / 2.0,
                               metrics.visibleY(titleRestOfVisible) + titleScale * title.untrimmedHeight() / 2.0 + 16.0);
    // With its right edge as the anchor, the version ends flush with the title however long it is.
    displayList.get(versionText)->anchorX = 1.0;

    engine::TextStyle line;
    line.text = "[ " + std::string(translate("Tap to Match", passedOn.languagePref)) + " ]";
    line.fontSize = 40.0;
    line.color = color;
    line.language = passedOn.languagePref;
    displayList.createText(visit, line, metrics.visibleX(0.5), metrics.visibleY(0.735));
}

void MenuScreen::addBottomButtons(const GameRecord& record) {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::SheetInfo& info = mainMenuSheet();
    struct Bottom {
        const char* id;
        const char* defaultFrame;
        const char* overFrame;
        std::function<void()> action;
    };
    const std::array<Bottom, 4> row{{
        {"scoreboard", "scoreboardButtonDef", "scoreboardButtonOver",
         [this] { goTo(sceneNames::scoreboardScreen, passedOn.sceneParams()); }},
        {"inGameSettings", "settingsButtonDef", "settingsButtonOver",
         [this] { goTo(sceneNames::settingsScreen, passedOn.sceneParams()); }},
        {"showRewardedAdsButton", "rewardedAdsDef", "rewardedAdsOver", [this] { showRewardedVideo(); }},
        {"tutorialButton", "tutorialButtonDef", "tutorialButtonOver",
         [this] { goTo(sceneNames::tutorialScreen, passedOn.sceneParams().set("scoreTo", 0.0)); }},
    }};
    // The four buttons stand at 0.2, 0.4, 0.6 and 0.8 of the visible width; a fifth entry would
    // land on the right edge at 1.0.
    for (std::size_t k = 0; k < row.size(); ++k) {
        const engine::ImageButton button = engine::ImageButton::create(
            engine.displayList, visit,
            {sheets.mainMenu, info.getFrameIndex(row[k].defaultFrame), info.getFrameIndex(row[k].overFrame), row[k].id,
             metrics.visibleX(0.2 * static_cast<double>(k + 1)), metrics.visibleY(bottomRowOfVisible), row[k].action});
        engine::Node& node = *engine.displayList.get(button.node());
        node.xScale = node.yScale = bottomButtonScale;
        // Compared as string_view so that the characters are compared, not the pointers. The
        // button is kept because its state changes again after the row is built.
        if (std::string_view(row[k].id) == "showRewardedAdsButton") rewardedVideoButton = button;
    }
    // Dereferenced without a check, so the row above must keep an entry with the id
    // "showRewardedAdsButton".
    rewardedVideoButton->setEnabled(isRewardedVideoButtonEnabled(record.get(keys::consentPopUpShownOnce),
                                                                 context.globalData.adClient->isLoaded(rewardedVideo),
                                                                 context.globalData.shownRewardedAds));
}

void MenuScreen::dropTitle() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::NodeHandle title =
        engine.displayList.createImage(visit, sheets.mainMenu, mainMenuSheet().getFrameIndex("mainTitle"));
    engine::Node& node = *engine.displayList.get(title);
    node.xScale = node.yScale = titleScale;
    node.x = metrics.visibleX(0.5);
    // Starts one height above the visible top and transparent, so the title enters from outside
    // the screen.
    node.y = metrics.visibleY(0.0) - node.height;
    node.alpha = 0.0;
    engine::Tween drop;
    drop.values = {{engine::TweenProperty::y, metrics.visibleY(titleRestOfVisible)}, {engine::TweenProperty::alpha, 1.0}};
    drop.time = titleDropMs;
    // This easing runs a little past the resting place and comes back, which gives the drop its
    // bounce.
    drop.easing = engine::Easing::outBack;
    // The hidden scenes are removed only when the drop has ended, so their removal doesn't fall
    // into the animation.
    drop.onComplete = [this] { context.engine.scenes.removeHidden(); };
    engine.tweens.to(title, std::move(drop));
}

void MenuScreen::play(const PlayScreenConfig& screen) {
    // The flag is shared with goTo, so quick taps on two different buttons still ask for one scene
    // only.
    if (hasLeft) return;
    hasLeft = true;
    engine::SceneParams params = passedOn.sceneParams();
    // The score starts at zero and the time comes from the tapped screen's own configuration, so
    // each play button can start a game of a different length.
    params.set("scoreTo", 0.0).set("overlayFrom", 0.0).set("playTimeTo", static_cast<double>(screen.menuPlayTimeTo));
    context.engine.scenes.gotoScene(std::string(screen.sceneName), engine::SceneEffect::fromBottom, 600, std::move(params));
}

void MenuScreen::goTo(const std::string& scene, engine::SceneParams params) {
    if (hasLeft) return;
    hasLeft = true;
    context.engine.scenes.gotoScene(scene, engine::SceneEffect::fromBottom, 400, std::move(params));
}

void MenuScreen::showRewardedVideo() {
    // A video started while the menu is leaving would play over the next screen.
    if (hasLeft) return;
    context.globalData.adClient->show(rewardedVideo);
    // The button stays off until the menu is built again and the rule is asked anew. `hasLeft`
    // isn't set, so the rest of the menu keeps working.
    rewardedVideoButton->setEnabled(false);
}

}  // namespace game
