#include "game/play/FirstTimeHint.h"

#include "game/image/FirstGamePlaySheet.h"
#include "game/play/PlayPalette.h"
#include "game/texts/translations.h"

namespace game {
namespace {

constexpr double hintDelayMs = 700.0;
constexpr int tapsUnderHint = 3;

}  // namespace

FirstTimeHint::FirstTimeHint(engine::Engine& engine, engine::NodeHandle view, std::string sceneName,
                             std::string language, bool nightMode, Hooks hooks)
    : engine(engine),
      view(view),
      sceneName(std::move(sceneName)),
      language(std::move(language)),
      nightMode(nightMode),
      hooks(std::move(hooks)) {}

void FirstTimeHint::start() {
    firstTimeTapCount = 0;
    startTimer();
}

void FirstTimeHint::onCorrectTap() {
    if (!isActive) return;
    if (hasDrawn) removeFirstTimeTutorialHand();
    ++firstTimeTapCount;
    if (firstTimeTapCount < tapsUnderHint) {
        startTimer();
        return;
    }
    isActive = false;
    firstTimeTapCount = 0;
    cancel();
    if (hooks.finish) hooks.finish();
}

void FirstTimeHint::pause() { engine.timers.pause(firstTimeHandTimer); }
void FirstTimeHint::resume() { engine.timers.resume(firstTimeHandTimer); }

void FirstTimeHint::cancel() {
    engine.timers.cancel(firstTimeHandTimer);
    firstTimeHandTimer = {};
}

// A quick tap could leave an earlier timer pending; it is replaced so only one hint shows.
void FirstTimeHint::startTimer() {
    cancel();
    firstTimeHandTimer = engine.timers.start(hintDelayMs, 1, [this](int) {
        firstTimeHandTimer = {};
        firstTimePlayFunc();
    });
}

void FirstTimeHint::firstTimePlayFunc() {
    if (engine.scenes.currentSceneName() != sceneName) return;
    const std::optional<engine::Point> target = hooks.targetPosition ? hooks.targetPosition() : std::nullopt;
    if (!target) return;
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::SheetInfo& sheet = firstGamePlaySheet();
    firstTimeHand = engine.displayList.createImage(view, engine.backend.loadSheet(sheet), 1);
    if (engine::Node* hand = engine.displayList.get(firstTimeHand)) {
        hand->x = target->x + 0.08 * metrics.visibleWidth;
        hand->y = target->y + 0.11 * metrics.visibleHeight;
        hand->xScale = hand->yScale = 0.96;
    }
    engine::Tween pulse;
    pulse.values = {{engine::TweenProperty::xScale, 0.5}, {engine::TweenProperty::yScale, 0.5}};
    pulse.time = 1500.0;
    pulse.iterations = 4;
    pulse.easing = engine::Easing::continuousLoop;
    pulse.onComplete = [this] { removeFirstTimeTutorialHand(); };
    engine.tweens.to(firstTimeHand, std::move(pulse));

    engine::TextStyle style;
    style.text = std::string(translate("Tap", language));
    style.fontSize = 60.0;
    style.bold = true;
    style.language = language;
    style.color = hudColour(nightMode);
    firstTimeTapText = engine.displayList.createText(view, style, target->x - 0.04 * metrics.visibleWidth,
                                                     target->y + 0.16 * metrics.visibleHeight);
    hasDrawn = true;
}

void FirstTimeHint::removeFirstTimeTutorialHand() {
    const engine::NodeHandle hand = firstTimeHand;
    const engine::NodeHandle text = firstTimeTapText;
    auto shrink = [](double time) {
        engine::Tween tween;
        tween.values = {{engine::TweenProperty::xScale, 0.001}, {engine::TweenProperty::yScale, 0.001}};
        tween.time = time;
        return tween;
    };
    engine.tweens.to(text, shrink(400.0));
    if (!engine.displayList.isAlive(hand)) return;
    engine::Tween handShrink = shrink(500.0);
    handShrink.onComplete = [this, hand, text] {
        engine.displayList.remove(hand);
        engine.displayList.remove(text);
    };
    engine.tweens.to(hand, std::move(handShrink));
}

}  // namespace game
