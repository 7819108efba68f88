// The tutorial's board emoji, its target, its taps and its hints.
#include "game/SceneNames.h"
#include "game/screens/TutorialScreen.h"

#include "game/image/FirstGamePlaySheet.h"
#include "game/play/PlayPalette.h"
#include "game/texts/translations.h"

#include <string>

namespace game {

namespace {

constexpr const char* emojiErrorText =
    "Error in creating emoji's, sorry for this, the mess up will be fixed soon after being notified.Restart the game "
    "and see if the problem goes away or not. Thank you.";
constexpr double hintScale = 0.92;
constexpr double hintTurnMs = 4500.0;
constexpr const char* hintTag = "emojiTag";

// Frame numbers count from 1; 0 when no frame carries the number.
int frameOfEmoji(const engine::SheetInfo& info, int emojiNumber) {
    const auto& frames = info.getSheet().frames;
    for (std::size_t index = 0; index < frames.size(); ++index)
        if (frames[index].name == emojiNumber) return static_cast<int>(index) + 1;
    return 0;
}

engine::Tween growTo(double scale, double time) {
    engine::Tween grow;
    grow.values = {{engine::TweenProperty::xScale, scale}, {engine::TweenProperty::yScale, scale}};
    grow.time = time;
    return grow;
}

}  // namespace

void TutorialScreen::drawTutorialEmoji(int emojiNumber, double x, double y, double scale, int pos,
                                       TutorialMotion motion) {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const int frame = isTutorialEmoji(emojiNumber) ? frameOfEmoji(*emoji4Info, emojiNumber) : 0;
    if (frame == 0) {
        engine::TextStyle style;
        style.text = emojiErrorText;
        style.fontSize = 23.0;
        style.wrapWidth = metrics.contentWidth - 10.0;
        engine.displayList.createText(visit, style, metrics.visibleX(0.5), metrics.visibleY(0.5));
        return;
    }
    const engine::NodeHandle image = engine.displayList.createImage(visit, emoji4, frame);
    engine::Node& emoji = *engine.displayList.get(image);
    emoji.x = x;
    emoji.y = y;
    emoji.name = std::to_string(emojiNumber);
    emoji.xScale = emoji.yScale = scale;
    emoji.onTouch = [this](const engine::TouchEvent& event) { return tutorialEmojiTapped(event); };
    engine.tweens.fadeIn(image, 60.0);

    engine::Tween dropIn;
    dropIn.values = {{engine::TweenProperty::x, metrics.centerX()},
                     {engine::TweenProperty::y, -0.2 * metrics.contentHeight}};
    dropIn.time = 200.0;
    dropIn.easing = engine::Easing::outExpo;
    engine.tweens.from(image, std::move(dropIn));

    engine::Tween motionLoop;
    if (motion == TutorialMotion::bob)
        motionLoop.values = {{engine::TweenProperty::y, y + 0.02 * metrics.contentHeight}};
    else
        motionLoop.values = {{engine::TweenProperty::x, x + 0.02 * metrics.contentWidth}};
    motionLoop.time = 400.0;
    motionLoop.iterations = engine::Tween::endless;
    motionLoop.easing = engine::Easing::continuousLoop;
    // From the emoji's place, once the drop-in has brought it there.
    motionLoop.delay = 200.0;
    const engine::TweenHandle loop = engine.tweens.to(image, std::move(motionLoop));
    state.board.insert(pos, BoardEmoji{emojiNumber, image, frame, false, {loop}});
}

void TutorialScreen::pickTutorialTarget() {
    engine::Engine& engine = context.engine;
    if (state.board.isEmpty()) {
        if (state.hasLeft) return;
        state.hasLeft = true;
        engine.scenes.gotoScene(sceneNames::congratsFastyScreen, engine::SceneEffect::fromBottom, 700.0,
                                passedOn.sceneParams());
        return;
    }
    const std::vector<BoardEmoji>& entries = state.board.entries();
    const BoardEmoji& target = entries[engine.random.between(0, static_cast<int>(entries.size()) - 1)];
    state.targetEmojiNumber = target.emojiNumber;
    const engine::ContentMetrics& metrics = engine.metrics();
    state.targetEmojiImage = engine.displayList.createImage(visit, emoji4, target.frameNum);
    engine::Node& image = *engine.displayList.get(state.targetEmojiImage);
    image.x = metrics.visibleX(0.44);
    image.y = metrics.visibleY(0.1);
    image.name = std::to_string(target.emojiNumber);
    image.xScale = image.yScale = 0.001;
    engine.tweens.to(state.targetEmojiImage, growTo(0.95, entries.size() == 1 ? 1500.0 : 75.0));
}

void TutorialScreen::hintsAfter(double delayMs) {
    engine::Timers& timers = context.engine.timers;
    std::erase_if(state.hintDelayTimers, [&timers](engine::TimerHandle timer) { return !timers.isPending(timer); });
    if (!areTutorialHintsShown(state.score)) {
        cancelHintDelays();
        removeHints();
        return;
    }
    state.hintDelayTimers.push_back(timers.start(delayMs, 1, [this](int) { showTutorialHints(); }));
}

void TutorialScreen::cancelHintDelays() {
    for (engine::TimerHandle timer : state.hintDelayTimers) context.engine.timers.cancel(timer);
    state.hintDelayTimers.clear();
}

void TutorialScreen::showTutorialHints() {
    engine::Engine& engine = context.engine;
    if (state.hasLeft || engine.scenes.currentSceneName() != name()) return;
    const BoardEmoji* target = state.board.find(state.targetEmojiNumber);
    if (!target) return;
    removeHints();
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::SheetInfo& sheet = firstGamePlaySheet();
    const engine::Node& onBoard = *engine.displayList.get(target->object);
    const double x = onBoard.x;
    const double y = onBoard.y;

    auto spinningCircle = [&](double atX, double atY, double growMs) {
        const engine::NodeHandle circle =
            engine.displayList.createImage(visit, hintSheet, sheet.getFrameIndex("target circle"));
        engine::Node& node = *engine.displayList.get(circle);
        node.x = atX;
        node.y = atY;
        node.xScale = node.yScale = 0.001;
        engine::Tween turn;
        turn.values = {{engine::TweenProperty::rotation, 360.0}};
        turn.time = hintTurnMs;
        turn.iterations = engine::Tween::endless;
        turn.isDelta = true;
        turn.tag = hintTag;
        engine.tweens.to(circle, std::move(turn));
        engine.tweens.to(circle, growTo(hintScale, growMs));
        return circle;
    };
    state.hintTargetCircle = spinningCircle(metrics.visibleX(0.44), metrics.visibleY(0.11), 150.0);
    state.hintBoardCircle = spinningCircle(x, y, 190.0);

    state.hintHand = engine.displayList.createImage(visit, hintSheet, sheet.getFrameIndex("handEmoji"));
    engine::Node& hand = *engine.displayList.get(state.hintHand);
    hand.x = x + 0.08 * metrics.contentWidth;
    hand.y = y + 0.11 * metrics.contentHeight;
    hand.xScale = hand.yScale = 0.96;
    engine::Tween pulse = growTo(0.5, 1500.0);
    pulse.iterations = engine::Tween::endless;
    pulse.easing = engine::Easing::continuousLoop;
    engine.tweens.to(state.hintHand, std::move(pulse));

    state.hintTapText = addText(std::string(translate("Tap", passedOn.languagePref)), 60.0, true,
                                hudColour(isNightMode), x - 0.04 * metrics.visibleWidth, y + 0.16 * metrics.visibleHeight);
}

void TutorialScreen::removeHints() {
    for (engine::NodeHandle* hint :
         {&state.hintTargetCircle, &state.hintBoardCircle, &state.hintHand, &state.hintTapText}) {
        context.engine.displayList.remove(*hint);
        *hint = {};
    }
}

bool TutorialScreen::tutorialEmojiTapped(const engine::TouchEvent& event) {
    BoardEmoji* emoji = state.board.find(event.target);
    // Emoji that have left the board (tapped, or flying out) take no touch.
    if (!emoji) return false;
    if (event.phase != engine::TouchPhase::began || emoji->tappedOnce || state.isEnding || state.hasLeft) return true;
    if (emoji->emojiNumber == state.targetEmojiNumber)
        correctTap(*emoji);
    else
        wrongTap(*emoji);
    return true;
}

void TutorialScreen::correctTap(BoardEmoji& emoji) {
    engine::Engine& engine = context.engine;
    emoji.tappedOnce = true;
    ++state.emojiSavedNumber;
    setScore(state.score + 1);
    if (isSoundOn && tapSound) engine.backend.sound().play(*tapSound);

    const BoardEmoji tapped = *state.board.take(emoji.emojiNumber);
    for (engine::TweenHandle effect : tapped.effects) engine.tweens.cancel(effect);
    engine::Tween shrink = growTo(0.0001, 150.0);
    shrink.onComplete = [&displayList = engine.displayList, object = tapped.object] { displayList.remove(object); };
    engine.tweens.to(tapped.object, std::move(shrink));

    engine.displayList.remove(state.targetEmojiImage);
    state.targetEmojiImage = {};
    pickTutorialTarget();
    if (!state.hasLeft) hintsAfter(tutorialHintDelayMs);
}

void TutorialScreen::wrongTap(BoardEmoji& emoji) {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    emoji.tappedOnce = true;
    state.isEnding = true;
    const engine::Node& tapped = *engine.displayList.get(emoji.object);

    const engine::NodeHandle frame = engine.displayList.createRoundedRect(visit, tapped.x, tapped.y, 190.0, 190.0, 16.0);
    engine::Node& frameNode = *engine.displayList.get(frame);
    frameNode.fill = engine::Paint::solid({1.0, 0.8, 0.89});
    frameNode.stroke = {5.0, {0.8, 0.0, 0.4}};
    frameNode.alpha = 0.0;
    engine::Tween show;
    show.values = {{engine::TweenProperty::alpha, 0.35}};
    show.time = 300.0;
    engine.tweens.to(frame, std::move(show));

    state.touchBlocker = engine.displayList.createRect(visit, metrics.centerX(), metrics.centerY(),
                                                       1.1 * metrics.contentWidth, 1.1 * metrics.contentHeight);
    engine::Node& blocker = *engine.displayList.get(state.touchBlocker);
    blocker.alpha = 0.0;
    blocker.isHitTestable = true;
    blocker.onTouch = [](const engine::TouchEvent&) { return true; };
    engine.backend.device().vibrate();

    for (engine::TweenHandle effect : emoji.effects) engine.tweens.cancel(effect);
    engine::Tween fade;
    fade.values = {{engine::TweenProperty::alpha, 0.4},
                   {engine::TweenProperty::xScale, 1.0},
                   {engine::TweenProperty::yScale, 1.0}};
    fade.time = tutorialWrongTapToGameOverMs;
    engine.tweens.to(emoji.object, std::move(fade));
    // A timer, not the fade's end: a turn that times out meanwhile clears
    // the faded emoji with its board, and the hand-over must still come.
    state.gameOverTimer = engine.timers.start(tutorialWrongTapToGameOverMs, 1, [this](int) {
        state.gameOverTimer = {};
        leaveToGameOver();
    });
}

void TutorialScreen::leaveToGameOver() {
    engine::Engine& engine = context.engine;
    if (state.hasLeft) return;
    state.hasLeft = true;
    engine.displayList.remove(state.touchBlocker);
    state.touchBlocker = {};
    engine.tweens.cancelAll();
    engine::SceneParams params = passedOn.sceneParams();
    params.set("fromGameScreen", name())
        .set("fromScore", static_cast<double>(state.score))
        .set("gemNumberFrom", 0.0)
        .set("emojiSavedFrom", static_cast<double>(state.emojiSavedNumber));
    engine.scenes.gotoScene(sceneNames::gameOverScreen, engine::SceneEffect::fromBottom, 400.0, std::move(params));
}

}  // namespace game
