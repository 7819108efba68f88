/*
 * Shows a logo that fades in, then moves on to the menu by a timer. The picture is built before
 * the scene comes in, and the timer starts only once it has appeared, so the transition does not
 * eat into the waiting time. Hiding or destroying the scene cancels that timer through the shared
 * handle.
 */
#include "game/screens/DevelopedByScreen.h"

#include "game/SceneNames.h"
#include "game/image/DevelopedBySplashSheet.h"

namespace game {

namespace {
constexpr engine::Color splashBackground{1.0, 0.99, 0.97, 1.0};
constexpr double logoScale = 0.8;
constexpr double logoFadeMs = 700.0;
constexpr double handOverMs = 1000.0;
}  // namespace

DevelopedByScreen::DevelopedByScreen(GameContext& context)
    : context(context), logoSheet(context.engine.backend.loadSheet(developedBySplashSheet())) {}

void DevelopedByScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    engine::Engine& engine = context.engine;
    if (phase == engine::Phase::did) {
        // Dropping an earlier timer first keeps a repeated show from leaving two hand-overs
        // running.
        engine.timers.cancel(handOver);
        handOver = engine.timers.start(handOverMs, 1, [this](int) { goToMenu(); });
        return;
    }
    passedOn = ScreenParams::from(params);
    engine.backend.setBackgroundColor(splashBackground);
    // Clears the logo of an earlier show, so that a second one is not laid over it.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());

    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::NodeHandle logo =
        engine.displayList.createImage(visit, logoSheet, developedBySplashSheet().getFrameIndex("Tannvik-logo"));
    engine::Node& node = *engine.displayList.get(logo);
    node.x = metrics.visibleX(0.5);
    node.y = metrics.visibleY(0.5);
    node.xScale = node.yScale = logoScale;
    // The fade needs a transparent start, as the tween only names its end value.
    node.alpha = 0.0;
    engine::Tween fade;
    fade.values = {{engine::TweenProperty::alpha, 1.0}};
    fade.time = logoFadeMs;
    fade.easing = engine::Easing::inCubic;
    engine.tweens.to(logo, std::move(fade));
}

void DevelopedByScreen::hide(engine::Phase phase) {
    if (phase == engine::Phase::will) context.engine.timers.cancel(handOver);
}

// The timer's callback holds a pointer to this screen, so it must not fire after the screen is
// gone.
void DevelopedByScreen::destroy() { context.engine.timers.cancel(handOver); }

void DevelopedByScreen::goToMenu() {
    context.engine.scenes.gotoScene(sceneNames::menuScreen, engine::SceneEffect::fromBottom, 500,
                                    passedOn.sceneParams());
}

}  // namespace game
