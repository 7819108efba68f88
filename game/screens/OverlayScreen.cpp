/*
 * Runs the pause overlay: show pauses the play scene below and draws a veil with three buttons,
 * and each button ends the overlay's part in its own way. Cancel hides the overlay and leaves the
 * resuming to hide, while the other two go to another scene. The flag hasChosen lets one choice
 * through per showing, and resumesOnHide carries the cancel decision from the button to the end of
 * the hide transition.
 */
#include "game/screens/OverlayScreen.h"

#include "engine/ui/ImageButton.h"
#include "game/SceneNames.h"
#include "game/image/OverlayButtonsSheet.h"
#include "game/play/PausableScene.h"

namespace game {

namespace {
constexpr engine::Color veilColor{0.0, 0.0, 0.0, 0.55};
}

OverlayScreen::OverlayScreen(GameContext& context)
    : context(context), buttonsSheet(context.engine.backend.loadSheet(overlayButtonsSheet())) {}

void OverlayScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase != engine::Phase::will) return;
    engine::Engine& engine = context.engine;
    passedOn = ScreenParams::from(params);
    fromGameScreen = params.text("fromGameScreen").value_or("");
    // Both flags are cleared on each showing, or a choice made in an earlier pause would leave the
    // buttons dead.
    hasChosen = false;
    resumesOnHide = false;
    if (PausableScene* below = playSceneBelow()) below->pauseGame();

    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    const engine::ContentMetrics& metrics = engine.metrics();
    // Dims the paused board, bars and all, so the buttons read clearly above it.
    const engine::NodeHandle veil = engine.displayList.createRect(visit, metrics.screenX(0.5), metrics.visibleY(0.5),
                                                                  metrics.screenWidth, metrics.visibleHeight);
    engine.displayList.get(veil)->fill = engine::Paint::solid(veilColor);
    const engine::SheetInfo& info = overlayButtonsSheet();
    auto add = [&](const char* id, const char* frame, double x, double y, std::function<void()> action) {
        // The frame name gets a suffix for each state: "menuButton" gives "menuButtonDef" and
        // "menuButtonOver".
        engine::ImageButton::create(engine.displayList, visit,
                                    {buttonsSheet, info.getFrameIndex(std::string(frame) + "Def"),
                                     info.getFrameIndex(std::string(frame) + "Over"), id, metrics.visibleX(x),
                                     metrics.visibleY(y), std::move(action)});
    };
    add("replayButton", "replayButton", 0.3, 0.42, [this] { replay(); });
    add("cancelButton", "cancelButton", 0.7, 0.42, [this] { cancel(); });
    add("menuButton", "menuButton", 0.5, 0.6, [this] { leaveForMenu(); });
}

void OverlayScreen::hide(engine::Phase phase) {
    // Waits for did, so the game stays paused while the overlay is still zooming out.
    if (phase != engine::Phase::did || !resumesOnHide) return;
    resumesOnHide = false;
    if (PausableScene* below = playSceneBelow()) below->resumeGame();
}

PausableScene* OverlayScreen::playSceneBelow() const {
    // Null once the play scene is removed, so a late resume finds nothing.
    return dynamic_cast<PausableScene*>(context.engine.scenes.sceneBelowOverlay());
}

void OverlayScreen::cancel() {
    // A second release during the transition is ignored, whichever button it comes from.
    if (hasChosen) return;
    hasChosen = true;
    resumesOnHide = true;
    context.engine.scenes.hideOverlay(engine::SceneEffect::zoomOutIn, 120);
}

void OverlayScreen::leaveForMenu() {
    if (hasChosen) return;
    hasChosen = true;
    context.engine.scenes.gotoScene(sceneNames::menuScreen, engine::SceneEffect::zoomInOutFade, 400,
                                    passedOn.sceneParams());
}

void OverlayScreen::replay() {
    if (hasChosen) return;
    hasChosen = true;
    engine::SceneManager& scenes = context.engine.scenes;
    // Its removal writes the game into the record before the new one starts.
    scenes.removeScene(fromGameScreen);
    // The name is the one the play scene passed in as "fromGameScreen"; the scene was removed just
    // above, so it starts anew.
    scenes.gotoScene(fromGameScreen, engine::SceneEffect::fade, 400, passedOn.sceneParams().set("overlayFrom", 1.0));
}

}  // namespace game
