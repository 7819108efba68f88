/*
 * Builds the account screen: a backdrop, a title and three buttons, two of which open web pages
 * while the third leads to the consent scene. The work is done in the will phase of show, which
 * puts everything into one group, visit, and has addButtons complete it. The parameters received
 * are kept in passedOn, because the consent button hands them on when it is released, after show
 * has returned.
 */
#include "game/screens/MyAccountScreen.h"

#include "BuildSettings.h"
#include "engine/ui/ImageButton.h"
#include "game/SceneNames.h"
#include "game/image/ConsentSheet.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/OpenWebLink.h"
#include "game/screens/ScreenTitle.h"
#include "game/screens/ScreenRecord.h"

#include <array>
#include <string>

namespace game {

namespace {
constexpr double buttonScale = 0.85;
}  // namespace

MyAccountScreen::MyAccountScreen(GameContext& context)
    : context(context), consentSheet(context.engine.backend.loadSheet(game::consentSheet())) {}

void MyAccountScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase != engine::Phase::will) return;
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    passedOn = ScreenParams::from(params);
    // Hidden scenes go before the record is read: a play scene writes its game when removed, and a
    // record loaded earlier would miss that.
    engine.scenes.removeHidden();
    const bool isNightMode = loadScreenRecord(context.globalData).get(keys::gameSettingsNightMode);

    // Drops the group of the previous visit, so showing the screen again does not stack a second
    // set of buttons on the first.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    drawScreenBackdrop(engine, visit, passedOn.sheets, screenBackdrop(BackdropScreen::myAccount, metrics, isNightMode));

    addScreenTitle(engine, visit, {"My Account", passedOn.languagePref, 50.0, false, screenTextColor(isNightMode)});
    addButtons();
}

void MyAccountScreen::addButtons() {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    struct Button {
        const char* id;
        const char* defaultFrame;
        const char* overFrame;
        double xOfVisible;
        double yOfVisible;
        std::function<void()> onRelease;
    };
    // The closure keeps the bare pointer, not the text, so each address must outlive the buttons.
    auto openPage = [this](const char* address) {
        return [this, address] { openWebLink(context.engine, address, WebLinkMode::askFirst); };
    };
    // Places are fractions of the visible area; 0.28 and 0.72 lie 0.22 to either side of the
    // middle.
    const std::array<Button, 3> buttons{{
        {"privacyPolicy", "privacyPolicyDef", "privacyPolicyOver", 0.28, 0.32, openPage(settings::privacyPolicyUrl)},
        {"terms", "termsDef", "termsOver", 0.72, 0.32, openPage(settings::termsUrl)},
        {"consentSettings", "consentSettingsDef", "consentSettingsOver", 0.5, 0.55,
         [this] {
             context.engine.scenes.gotoScene(sceneNames::consentPopUpScreen, engine::SceneEffect::crossFade, 500.0,
                                             passedOn.sceneParams());
         }},
    }};
    const engine::SheetInfo& info = game::consentSheet();
    for (const Button& button : buttons) {
        const engine::ImageButton made = engine::ImageButton::create(
            displayList, visit,
            {consentSheet, info.getFrameIndex(button.defaultFrame), info.getFrameIndex(button.overFrame), button.id,
             metrics.visibleX(button.xOfVisible), metrics.visibleY(button.yOfVisible), button.onRelease});
        engine::Node& node = *displayList.get(made.node());
        node.xScale = node.yScale = buttonScale;
    }
}

}  // namespace game
