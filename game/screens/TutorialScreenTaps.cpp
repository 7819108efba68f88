// The tutorial's board emoji, its target, its taps and its hints.
#include "game/SceneNames.h"
#include "game/screens/TutorialScreen.h"

#include "game/image/FirstGamePlaySheet.h"
#include "game/play/MotionPlan.h"
#include "game/play/PlayPalette.h"
#include "game/texts/Translations.h"

#include <string>

namespace game {

namespace {

constexpr double hintScale = 0.92;
constexpr double hintTurnMs = 4500.0;

// Frame numbers count from 1; 0 when no frame carries the number.
int frameOfEmoji(const engine::SheetInfo& info, int emojiNumber) {
    // Frames carry emoji numbers as their names, so the search compares names; index 0 gives frame
    // 1, which keeps 0 free for a miss.
    const auto& frames = info.getSheet().frames;
    for (std::size_t index = 0; index < frames.size(); ++index)
        if (frames[index].name == emojiNumber) return static_cast<int>(index) + 1;
    return 0;
}

engine::Tween growTo(double scale, double time, const std::string& tag) {
    engine::Tween grow;
    grow.values = {{engine::TweenProperty::xScale, scale}, {engine::TweenProperty::yScale, scale}};
    grow.time = time;
    grow.tag = tag;
    return grow;
}

}  // namespace

BoardLook TutorialScreen::boardLook() const {
    const engine::ContentMetrics& metrics = context.engine.metrics();
    BoardLook look;
    look.imageOf = [this](int emojiNumber) -> std::optional<EmojiImage> {
        // Numbers outside 147 to 194 are turned away before the search; they and numbers without a
        // frame get no image.
        const int frame = isTutorialEmoji(emojiNumber) ? frameOfEmoji(*emoji4Info, emojiNumber) : 0;
        if (frame == 0) return std::nullopt;
        return EmojiImage{emoji4, frame};
    };
    look.missingEmoji = {metrics.visibleX(0.5), metrics.visibleY(0.5), metrics.contentWidth - 10.0};
    look.targetGrowth = engine::Easing::linear;
    look.tappedShrinkScale = 0.0001;
    return look;
}

// Places one emoji of a turn, drops it in and then sets it moving without end, bobbing by 2% of
// the content height or swaying by 2% of its width.
void TutorialScreen::drawTutorialEmoji(int emojiNumber, double x, double y, double scale, int pos,
                                       TutorialMotion motion) {
    EmojiPlacement slot;
    slot.x = x;
    slot.y = y;
    slot.xScale = slot.yScale = scale;
    slot.pos = pos;
    BoardEmoji* emoji = presenter->place(emojiNumber, slot);
    // Nothing was placed, so there is nothing to animate and this slot of the row stays empty.
    if (!emoji) return;
    presenter->dropIn(*emoji);

    const engine::ContentMetrics& metrics = context.engine.metrics();
    engine::Tween motionLoop;
    if (motion == TutorialMotion::bob)
        motionLoop.values = {{engine::TweenProperty::y, y + 0.02 * metrics.contentHeight}};
    else
        motionLoop.values = {{engine::TweenProperty::x, x + 0.02 * metrics.contentWidth}};
    motionLoop.time = 400.0;
    motionLoop.iterations = engine::Tween::endless;
    motionLoop.easing = engine::Easing::continuousLoop;
    motionLoop.tag = name();
    // From the emoji's place, once the drop-in has brought it there.
    motionLoop.delay = dropInMs;
    presenter->addEffect(*emoji, std::move(motionLoop));
}

// Runs after a deal and after a correct tap. With no target to name, as when both emoji of a pair
// are tapped before the 100 ms check sees one left, the screen leaves.
void TutorialScreen::pickTutorialTarget() {
    if (presenter->nameTarget() || state.hasLeft) return;
    // Set before the scene change, so later taps, turns and hints are turned away.
    state.hasLeft = true;
    context.engine.scenes.gotoScene(sceneNames::congratsFastyScreen, engine::SceneEffect::fromBottom, 700.0,
                                    passedOn.sceneParams());
}

void TutorialScreen::hintsAfter(double delayMs) {
    engine::Timers& timers = context.engine.timers;
    // Delays that have fired are dropped first, so the list holds only waiting ones and does not
    // grow with the turns.
    std::erase_if(state.hintDelayTimers, [&timers](engine::TimerHandle timer) { return !timers.isPending(timer); });
    // The tap that lifts the score from 16 to 17 ends up here: waiting hints are called off and
    // those on screen go at once.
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
    // The target may have left the board during the delay; the hints on screen then stay as they
    // are.
    if (!target) return;
    // Clears the set drawn before, since taps and deals start their own delays and the handles
    // hold just one set.
    removeHints();
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::SheetInfo& sheet = firstGamePlaySheet();
    const engine::Node& onBoard = *engine.displayList.get(target->object);
    // The place is read once, so the circle and the hand stay put while the emoji keeps moving.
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
        // The 360 degrees are added to the current angle, so a round ends where it began, with no
        // jump into the next.
        turn.isDelta = true;
        turn.tag = BoardTags(name()).paused;
        engine.tweens.to(circle, std::move(turn));
        // Runs beside the endless turn, since the two change different properties.
        engine.tweens.to(circle, growTo(hintScale, growMs, name()));
        return circle;
    };
    state.hintTargetCircle = spinningCircle(metrics.visibleX(0.44), metrics.visibleY(0.11), 150.0);
    state.hintBoardCircle = spinningCircle(x, y, 190.0);

    state.hintHand = engine.displayList.createImage(visit, hintSheet, sheet.getFrameIndex("handEmoji"));
    engine::Node& hand = *engine.displayList.get(state.hintHand);
    hand.x = x + 0.08 * metrics.contentWidth;
    hand.y = y + 0.11 * metrics.contentHeight;
    hand.xScale = hand.yScale = 0.96;
    engine::Tween pulse = growTo(0.5, 1500.0, name());
    pulse.iterations = engine::Tween::endless;
    pulse.easing = engine::Easing::continuousLoop;
    engine.tweens.to(state.hintHand, std::move(pulse));

    state.hintTapText = addText(std::string(translate("Tap", passedOn.languagePref)), 60.0, true,
                                hudColor(isNightMode), x - 0.04 * metrics.visibleWidth, y + 0.16 * metrics.visibleHeight);
}

void TutorialScreen::removeHints() {
    for (engine::NodeHandle* hint :
         {&state.hintTargetCircle, &state.hintBoardCircle, &state.hintHand, &state.hintTapText}) {
        // The handle is emptied as well, so the same hint is not removed twice.
        context.engine.displayList.remove(*hint);
        *hint = {};
    }
}

bool TutorialScreen::tutorialEmojiTapped(const engine::TouchEvent& event) {
    BoardEmoji* emoji = state.board.find(event.target);
    // Emoji that have left the board (tapped, or flying out) take no touch.
    if (!emoji) return false;
    // Only the start of a touch counts, so one press is one tap. Other touches on a board emoji
    // are reported as taken but change nothing, including those after a wrong tap.
    if (event.phase != engine::TouchPhase::began || emoji->tappedOnce || state.isEnding || state.hasLeft) return true;
    if (emoji->emojiNumber == state.targetEmojiNumber)
        correctTap(*emoji);
    else
        wrongTap(*emoji);
    return true;
}

void TutorialScreen::correctTap(BoardEmoji& emoji) {
    emoji.tappedOnce = true;
    ++state.emojiSavedNumber;
    setScore(state.score + 1);
    if (isSoundOn && tapSound) context.engine.backend.sound().play(*tapSound);
    // Takes the emoji off the board, so the reference is not used after this and the next target
    // comes from those left.
    presenter->shrinkAway(emoji.emojiNumber);
    presenter->removeTargetImage();
    pickTutorialTarget();
    if (!state.hasLeft) hintsAfter(tutorialHintDelayMs);
}

// Unlike a play screen's, it neither turns the backdrop red nor frames the target.
void TutorialScreen::wrongTap(BoardEmoji& emoji) {
    engine::Engine& engine = context.engine;
    emoji.tappedOnce = true;
    // Closes the board to further taps for the second until the game-over screen.
    state.isEnding = true;
    const engine::Node& tapped = *engine.displayList.get(emoji.object);
    presenter->frameEmoji({tapped.x, tapped.y}, wrongTapFrame);
    state.touchBlocker = presenter->putUpTouchBlocker();
    engine.backend.device().vibrate();
    presenter->fadeWrongTap(emoji, tutorialWrongTapToGameOverMs);
    // A timer, not the fade's end: a turn that times out meanwhile clears
    // the faded emoji with its board, and the hand-over must still come.
    state.gameOverTimer = engine.timers.start(tutorialWrongTapToGameOverMs, 1, [this](int) {
        // The timer has run, so its handle is given up before leaving.
        state.gameOverTimer = {};
        leaveToGameOver();
    });
}

void TutorialScreen::leaveToGameOver() {
    engine::Engine& engine = context.engine;
    // One exit per showing: the scene change that begins first wins.
    if (state.hasLeft) return;
    state.hasLeft = true;
    engine.displayList.remove(state.touchBlocker);
    state.touchBlocker = {};
    cancelBoardSceneTweens(engine.tweens, BoardTags(name()));
    // Starts from what this screen was given, so that travels on with the score. The tutorial
    // counts no gems and sends 0.
    engine::SceneParams params = passedOn.sceneParams();
    params.set("fromGameScreen", name())
        .set("fromScore", static_cast<double>(state.score))
        .set("gemNumberFrom", 0.0)
        .set("emojiSavedFrom", static_cast<double>(state.emojiSavedNumber));
    engine.scenes.gotoScene(sceneNames::gameOverScreen, engine::SceneEffect::fromBottom, 400.0, std::move(params));
}

}  // namespace game
