/*
 * Shows a fixed notice on black, then fades to the menu by itself after five seconds. The will
 * phase of show builds the notice and starts the timer; hide and destroy cancel it, so its
 * callback can't reach a screen that has been left.
 */
#include "game/screens/CongratsFastyScreen.h"
#include "game/SceneNames.h"

namespace game {

namespace {
constexpr engine::Color black{0.0, 0.0, 0.0, 1.0};
// The text is fixed in every language; white is what reads on black.
constexpr engine::Color noticeColor{1.0, 1.0, 1.0, 1.0};
constexpr double menuAfterMs = 5000.0;
}  // namespace

void CongratsFastyScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase != engine::Phase::will) return;
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    passedOn = ScreenParams::from(params);
    engine.backend.setBackgroundColor(black);
    engine.scenes.removeHidden();

    // Removes the notice of an earlier show, which would otherwise lie under the new one.
    engine.displayList.remove(notice);
    engine::TextStyle style;
    style.text = "Fast !!!\nLet's play again";
    style.fontSize = 80.0;
    // The text is centred, so the 10 units leave a margin of 5 on either side.
    style.wrapWidth = metrics.visibleWidth - 10.0;
    style.align = engine::TextAlign::center;
    style.color = noticeColor;
    notice = engine.displayList.createText(view(), style, metrics.visibleX(0.5), metrics.visibleY(0.5));

    cancelTimer();
    menuTimer = engine.timers.start(menuAfterMs, 1, [this](int) {
        // The timer has just fired its only time. Clearing the handle first means the hide that
        // follows the scene change has no spent timer to cancel.
        menuTimer = {};
        context.engine.scenes.gotoScene(sceneNames::menuScreen, engine::SceneEffect::fade, 400.0,
                                        passedOn.sceneParams());
    });
}

void CongratsFastyScreen::hide(engine::Phase phase) {
    if (phase == engine::Phase::will) cancelTimer();
}

void CongratsFastyScreen::destroy() { cancelTimer(); }

void CongratsFastyScreen::cancelTimer() {
    context.engine.timers.cancel(menuTimer);
    menuTimer = {};
}

}  // namespace game
