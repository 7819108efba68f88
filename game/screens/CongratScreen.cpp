/*
 * Builds a celebration screen afresh on each show and runs it from two timers. One timer sets off
 * particle bursts, the other brings in the menu and share buttons once the bursts are over. All
 * nodes hang under one group, `visit`, which the next show removes before building again. Both
 * timers call back into the screen, so hide and destroy cancel them; the short timers that remove
 * single bursts do not touch the screen and run on.
 */
#include "game/screens/CongratScreen.h"

#include "engine/particles/EmitterParams.h"
#include "engine/ui/ImageButton.h"
#include "game/SceneNames.h"
#include "game/image/CongratScreenSheet.h"
#include "game/image/GameOverScreenSheet.h"
#include "game/image/OverlayButtonsSheet.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/ShareGameLink.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// Tied to the 36 degree step in addRing: ten steps close the circle, so the two must change
// together.
constexpr int ringSize = 10;
constexpr double ringScale = 0.72;
constexpr double burstEveryMs = 500.0;
constexpr int burstCount = 10;
constexpr double burstLifeMs = 1500.0;
// The bursts' x range is fixed, whatever the content width.
constexpr int burstHighestX = 760;
// Ten bursts 500 ms apart end at 5000 ms, and the last is removed 1500 ms later, so the buttons
// arrive just as the bursts are gone. Changing the burst times shifts that moment.
constexpr double buttonsAfterMs = 6500.0;
constexpr double buttonsInMs = 500.0;

engine::EmitterParams burstParams() {
    engine::EmitterParams params;
    params.textureFileName = "image/particle_circle.png";
    params.maxParticles = 256;
    params.duration = 0.1;
    // -180 give or take 180 spans -360 to 0, a full turn, so particles fly out in all directions.
    params.angle = -180.0;
    params.angleVariance = 180.0;
    params.speed = 400.0;
    params.speedVariance = 30.0;
    params.radialAcceleration = 500.0;
    params.radialAccelVariance = 20.0;
    params.particleLifespan = 0.2;
    params.particleLifespanVariance = 0.1;
    params.startParticleSize = 5.0;
    params.startParticleSizeVariance = 53.0;
    params.finishParticleSize = 20.0;
    params.finishParticleSizeVariance = 10.0;
    params.startColorRed = 0.6;
    params.startColorGreen = 0.0;
    params.startColorBlue = 0.3;
    params.startColorAlpha = 0.8;
    params.startColorVarianceRed = 0.1;
    params.startColorVarianceGreen = 0.1;
    params.startColorVarianceBlue = 0.1;
    params.startColorVarianceAlpha = 0.1;
    params.finishColorRed = 0.0;
    params.finishColorGreen = 0.4;
    params.finishColorBlue = 0.4;
    // Each particle's color is weighted by its alpha and added to what is beneath, so overlapping
    // particles grow brighter.
    params.blendFuncSource = 770;  // source alpha
    params.blendFuncDestination = 1;  // one: additive
    return params;
}

}  // namespace

// Sheets are loaded once here and reused by later visits; show rebuilds only the nodes.
CongratScreen::CongratScreen(GameContext& context)
    : context(context),
      popperSheet(context.engine.backend.loadSheet(congratScreenSheet())),
      buttonsSheet(context.engine.backend.loadSheet(overlayButtonsSheet())),
      shareSheet(context.engine.backend.loadSheet(gameOverScreenSheet())) {}

void CongratScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase != engine::Phase::will) return;
    engine::Engine& engine = context.engine;
    // Kept for the menu button, which hands the same parameters on to the next scene.
    passedOn = ScreenParams::from(params);
    // The screen object can be shown again, and a flag left set by the last visit would make both
    // buttons dead.
    hasLeft = false;
    engine.scenes.removeHidden();

    // Takes the last visit's backdrop, ring, score and buttons away together. On the first show
    // the handle is still its default.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    drawScreenBackdrop(engine, visit, passedOn.sheets, screenBackdrop(BackdropScreen::congrat, engine.metrics(), false));
    addRing();
    addScore(wholeNumberParam(params, "fromScore"));

    // A show that follows another without a hide would otherwise leave the earlier pair of timers
    // running beside the new one.
    cancelTimers();
    burstTimer = engine.timers.start(burstEveryMs, burstCount, [this](int) { burst(); });
    buttonTimer = engine.timers.start(buttonsAfterMs, 1, [this](int) { bringInButtons(); });
}

void CongratScreen::hide(engine::Phase phase) {
    if (phase == engine::Phase::will) cancelTimers();
}

// Covers a screen destroyed without a hide before it, whose timers would still call into it.
void CongratScreen::destroy() { cancelTimers(); }

void CongratScreen::addRing() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const double radius = 0.4 * metrics.contentWidth;
    const double centreX = metrics.centerX();
    const double centreY = metrics.visibleY(0.45) + 0.22 * metrics.contentHeight;
    for (int k = 1; k <= ringSize; ++k) {
        // k = 1 stands at 36 degrees and k = 10 at 360, in radians for cos and sin. With a content
        // width of 500 the radius is 200, so the last popper is 200 right of the centre.
        const double angle = 36.0 * k * std::numbers::pi / 180.0;
        const engine::NodeHandle popper =
            engine.displayList.createImage(visit, popperSheet, congratScreenSheet().getFrameIndex("1f389"));
        engine::Node& node = *engine.displayList.get(popper);
        node.x = centreX + radius * std::cos(angle);
        node.y = centreY + radius * std::sin(angle);
        node.xScale = node.yScale = ringScale;
        const int turn = engine.random.between(0, 360);
        // The sign is drawn apart from the size, so poppers tilt either way, from -360 to 360
        // degrees.
        node.rotation = engine.random.fraction() < 0.5 ? -turn : turn;
    }
}

void CongratScreen::addScore(int score) {
    const engine::ContentMetrics& metrics = context.engine.metrics();
    engine::TextStyle style;
    style.text = std::to_string(score);
    style.fontSize = 150.0;
    style.embossed = true;
    style.color = {1.0, 0.85, 0.3, 1.0};
    context.engine.displayList.createText(visit, style, metrics.centerX(), metrics.visibleY(0.67));
}

void CongratScreen::burst() {
    engine::Engine& engine = context.engine;
    const double x = engine.random.between(1, burstHighestX);
    // Bursts stay between the top and the centre line of the content.
    const double y = engine.random.between(1, static_cast<int>(engine.metrics().centerY()));
    const engine::NodeHandle emitter = engine.displayList.createEmitter(visit, burstParams(), engine.random, x, y);
    // Not the screen's: removing a burst is safe even after the screen has gone.
    engine::DisplayList& displayList = engine.displayList;
    // The callback holds the display list and the emitter's handle but not `this`, and no member
    // keeps the timer, so cancelTimers leaves it alone. The display list must outlive it.
    engine.timers.start(burstLifeMs, 1, [&displayList, emitter](int) { displayList.remove(emitter); });
}

void CongratScreen::bringInButtons() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::SheetInfo& buttons = overlayButtonsSheet();
    const engine::SheetInfo& share = gameOverScreenSheet();
    const engine::ImageButton menu = engine::ImageButton::create(
        engine.displayList, visit,
        {buttonsSheet, buttons.getFrameIndex("menuButtonDef"), buttons.getFrameIndex("menuButtonOver"), "menuButton",
         metrics.visibleX(0.8), metrics.visibleY(0.1), [this] {
             // The menu takes 400 ms to come in, during which a second tap would start another
             // scene change.
             if (hasLeft) return;
             hasLeft = true;
             context.engine.scenes.gotoScene(sceneNames::menuScreen, engine::SceneEffect::fromTop, 400,
                                             passedOn.sceneParams());
         }});
    const engine::ImageButton shareButton = engine::ImageButton::create(
        engine.displayList, visit,
        {shareSheet, share.getFrameIndex("shareButtonDef"), share.getFrameIndex("shareButtonOver"), "share",
         metrics.visibleX(0.2), metrics.visibleY(0.1), [this] {
             // Not while leaving: the pop-up would stand over the menu.
             if (!hasLeft) shareGameLink(context.engine);
         }});
    for (const engine::ImageButton& button : {menu, shareButton}) {
        engine::Node& node = *engine.displayList.get(button.node());
        // Starts tiny rather than at 0, as a scale of 0 gives a transform that can't be inverted.
        // The tween below brings scale and alpha to 1.
        node.xScale = node.yScale = 0.001;
        node.alpha = 0.0;
        engine::Tween comeIn;
        comeIn.values = {{engine::TweenProperty::xScale, 1.0},
                         {engine::TweenProperty::yScale, 1.0},
                         {engine::TweenProperty::alpha, 1.0}};
        comeIn.time = buttonsInMs;
        // This easing swings past its end value, so the buttons swell slightly beyond full size
        // before they settle.
        comeIn.easing = engine::Easing::inOutBack;
        engine.tweens.to(button.node(), std::move(comeIn));
    }
}

// Also runs when a timer has finished or was never started, as on the first show, so cancel is
// handed such handles too.
void CongratScreen::cancelTimers() {
    context.engine.timers.cancel(burstTimer);
    context.engine.timers.cancel(buttonTimer);
}

}  // namespace game
