/*
 * Shows a hand and a word beside the target when the player has not found it for a while. start()
 * and each of the first correct taps set a timer; when it fires, firstTimePlayFunc asks the
 * targetPosition hook where to draw, builds the parts and places them. A correct tap or the end of
 * the hand's pulse shrinks the parts away. The timer and tween callbacks hold this object, so it
 * must outlive them, and cancel() stops only the timer.
 */
#include "game/play/FirstTimeHint.h"

#include "game/image/FirstGamePlaySheet.h"
#include "game/play/PlayPalette.h"
#include "game/texts/Translations.h"

namespace game {
namespace {

constexpr double hintDelayMs = 700.0;
constexpr int tapsUnderHint = 3;
// Offsets from the target, in visible widths and heights.
constexpr double handOffsetX = 0.08;
constexpr double handOffsetY = 0.11;
constexpr double textOffsetX = -0.04;
constexpr double textOffsetY = 0.16;
constexpr double backingPadding = 16.0;
constexpr double backingAlpha = 0.8;

}  // namespace

FirstTimeHint::FirstTimeHint(engine::Engine& engine, engine::NodeHandle view, std::string sceneName,
                             std::string language, bool nightMode, Hooks hooks)
    : engine(engine),
      view(view),
      sceneName(std::move(sceneName)),
      language(std::move(language)),
      nightMode(nightMode),
      hooks(std::move(hooks)) {}

// Counting starts again from zero, and the first hint appears 700 ms later if no correct tap comes
// before it.
void FirstTimeHint::start() {
    firstTimeTapCount = 0;
    startTimer();
}

// Taps one and two clear the hint and start the wait for the next; the third ends the hints and
// calls finish. A tap counts even if it came before its hint was drawn.
void FirstTimeHint::onCorrectTap() {
    if (!isActive) return;
    if (hasDrawn) removeFirstTimeTutorialHand();
    ++firstTimeTapCount;
    if (firstTimeTapCount < tapsUnderHint) {
        startTimer();
        return;
    }
    // The state is settled before the hook runs, so a correct tap that arrives afterwards returns
    // at the top.
    isActive = false;
    firstTimeTapCount = 0;
    cancel();
    if (hooks.finish) hooks.finish();
}

// Only the wait for the next hint is paused here. A hint already on screen moves by tweens, which
// carry the scene's name as their tag.
void FirstTimeHint::pause() { engine.timers.pause(firstTimeHandTimer); }
void FirstTimeHint::resume() { engine.timers.resume(firstTimeHandTimer); }

// This also runs with an empty handle, as on the first start(), so the timer service has to accept
// one.
void FirstTimeHint::cancel() {
    engine.timers.cancel(firstTimeHandTimer);
    firstTimeHandTimer = {};
}

// A quick tap could leave an earlier timer pending; it is replaced so only one hint shows.
void FirstTimeHint::startTimer() {
    cancel();
    firstTimeHandTimer = engine.timers.start(hintDelayMs, 1, [this](int) {
        // The timer has fired, so its handle is dropped before drawing; a later pause or cancel
        // then has no spent timer to act on.
        firstTimeHandTimer = {};
        firstTimePlayFunc();
    });
}

void FirstTimeHint::firstTimePlayFunc() {
    // The player may have left the scene during the 700 ms wait.
    if (engine.scenes.currentSceneName() != sceneName) return;
    const std::optional<engine::Point> target = hooks.targetPosition ? hooks.targetPosition() : std::nullopt;
    // Without a target nothing is drawn and no timer is set again; the next correct tap starts a
    // new wait.
    if (!target) return;
    const engine::ContentMetrics& metrics = engine.metrics();
    const double wordX = target->x + textOffsetX * metrics.visibleWidth;
    // Created before the hand and the word so that it lies beneath them. Its size stays zero until
    // the word exists and can be measured.
    firstTimeTapBacking = engine.displayList.createRoundedRect(view, wordX, 0.0, 0.0, 0.0, backingPadding);

    const engine::SheetInfo& sheet = firstGamePlaySheet();
    firstTimeHand = engine.displayList.createImage(view, engine.backend.loadSheet(sheet), 1);
    engine::Node& hand = *engine.displayList.get(firstTimeHand);
    hand.x = target->x + handOffsetX * metrics.visibleWidth;
    hand.xScale = hand.yScale = 0.96;
    // Four rounds of 1500 ms keep the hand up for 6 seconds; if no correct tap comes by then, the
    // hint removes itself.
    engine::Tween pulse;
    pulse.values = {{engine::TweenProperty::xScale, 0.5}, {engine::TweenProperty::yScale, 0.5}};
    pulse.time = 1500.0;
    pulse.iterations = 4;
    pulse.easing = engine::Easing::continuousLoop;
    pulse.tag = sceneName;
    pulse.onComplete = [this] { removeFirstTimeTutorialHand(); };
    engine.tweens.to(firstTimeHand, std::move(pulse));

    engine::TextStyle style;
    style.text = std::string(translate("Tap", language));
    style.fontSize = 60.0;
    style.bold = true;
    style.language = language;
    style.color = hudColor(nightMode);
    firstTimeTapText = engine.displayList.createText(view, style, wordX, 0.0);
    // The order matters: the backing takes its size from the word, and the placement then tests
    // the backing's lower edge.
    fitBackingToTheWord();
    placeBesideTarget(target->y);
    hasDrawn = true;
}

// The backing, in the backdrop's color under the hand, keeps the word
// readable where it falls over an emoji of the next row (the longer
// translations do).
void FirstTimeHint::fitBackingToTheWord() {
    const engine::Node& text = *engine.displayList.get(firstTimeTapText);
    engine::Node& backing = *engine.displayList.get(firstTimeTapBacking);
    backing.width = text.width + 2.0 * backingPadding;
    backing.height = text.height + backingPadding;
    backing.fill = engine::Paint::solid(backdropBaseColor(nightMode));
    backing.alpha = backingAlpha;
}

// Below the target, unless the hand or its word would then leave the screen
// (a target on a bottom row): then mirrored above it, the hand turned to
// point down at the target and the word above the hand.
void FirstTimeHint::placeBesideTarget(double targetY) {
    const engine::ContentMetrics& metrics = engine.metrics();
    // side is 1 for below and -1 for above. With a visible height of 1000 and a target at 900, the
    // hand goes to 1010 and the word to 1060; if the visible bottom is 1000, both are mirrored to
    // 790 and 740.
    auto placeAt = [&](double side) {
        engine::Node& hand = *engine.displayList.get(firstTimeHand);
        hand.y = targetY + side * handOffsetY * metrics.visibleHeight;
        hand.rotation = side > 0.0 ? 0.0 : 180.0;
        for (engine::NodeHandle word : {firstTimeTapText, firstTimeTapBacking})
            engine.displayList.get(word)->y = targetY + side * textOffsetY * metrics.visibleHeight;
    };
    placeAt(1.0);
    const double visibleBottom = metrics.visibleY(1.0);
    // The backing stands in for the word, as it shares its y and is 16 units taller.
    if (lowestEdge(firstTimeHand) > visibleBottom || lowestEdge(firstTimeTapBacking) > visibleBottom) placeAt(-1.0);
}

// Rotation is left out of the sum, which suits the hand because placeAt(1.0) has just set it to 0.
// A node without bounds counts as a point at its y.
double FirstTimeHint::lowestEdge(engine::NodeHandle handle) const {
    const engine::Node& node = *engine.displayList.get(handle);
    const auto box = engine.displayList.localBounds(node);
    return node.y + (box ? box->bottom * node.yScale : 0.0);
}

void FirstTimeHint::removeFirstTimeTutorialHand() {
    // The handles are copied because the members may name the next hint's parts by the time the
    // shrinking ends.
    const engine::NodeHandle hand = firstTimeHand;
    const engine::NodeHandle text = firstTimeTapText;
    const engine::NodeHandle backing = firstTimeTapBacking;
    auto shrink = [this](double time) {
        engine::Tween tween;
        tween.tag = sceneName;
        tween.values = {{engine::TweenProperty::xScale, 0.001}, {engine::TweenProperty::yScale, 0.001}};
        tween.time = time;
        return tween;
    };
    engine.tweens.to(text, shrink(400.0));
    engine.tweens.to(backing, shrink(400.0));
    // hasDrawn stays true after the first hint, so a quick tap can lead here when the hand has
    // already gone and there is nothing left to remove.
    if (!engine.displayList.isAlive(hand)) return;
    engine::Tween handShrink = shrink(500.0);
    // The hand shrinks for 500 ms and the others for 400, so its completion can remove all three
    // together.
    handShrink.onComplete = [this, hand, text, backing] {
        for (engine::NodeHandle part : {hand, text, backing}) engine.displayList.remove(part);
    };
    engine.tweens.to(hand, std::move(handShrink));
}

}  // namespace game
