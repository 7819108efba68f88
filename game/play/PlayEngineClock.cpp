/*
 * Runs the clock side of a game: it draws the countdown dial, shrinks and reddens it, counts the
 * seconds down, and checks whether the game or the board is over. The dial turns
 * playState.secondsLeft into a duration when it starts, while a one-second timer lowers the same
 * value. gameLoop and tableCheck act on that state through the rules in PlayRules, and isEnding
 * and hasLeft keep a repeated check from ending the game again. buildDial must come before the
 * other dial work, as it sets the radii and makes the nodes. The timer callbacks capture this, so
 * they must not outlive the engine.
 */
#include "game/SceneNames.h"
#include "game/play/PlayEngine.h"

#include "game/play/PlayRules.h"

#include <string>

namespace game {

void PlayEngine::buildDial() {
    const engine::ContentMetrics& metrics = engine.metrics();
    const double x = metrics.visibleX(0.1);
    const double y = metrics.visibleY(0.08);
    playView.circularTimerEmitter =
        engine.displayList.createEmitter(sceneView, playState.emitterParamsTimer, engine.random, x, y);
    dial.minorRadiusOfCircle = 0.025 * metrics.contentWidth;
    dial.majorRadiusOfCircle = 0.095 * metrics.contentWidth;
    playView.timerCircle = engine.displayList.createCircle(sceneView, x, y, dial.minorRadiusOfCircle);
    engine::Node& circle = *node(playView.timerCircle);
    circle.fill = engine::Paint::solid(dial.greenColor());
    circle.stroke = {12.0, CountdownDial::strokeFor(dial.greenColor(), 0.2)};
    engine::TextStyle style;
    style.text = std::to_string(playState.secondsLeft);
    style.fontSize = 60.0;
    style.color = {0.1, 0.1, 0.1};
    playView.secondsText = engine.displayList.createText(sceneView, style, x, y);
}

// The dial starts at the major radius and reaches the minor one when the remaining seconds are up:
// 30 seconds give a shrink of 30000 ms.
void PlayEngine::circularShrinkingTimer() {
    engine::Node* circle = node(playView.timerCircle);
    if (!circle) return;
    const engine::Color green = dial.greenColor();
    circle->fill = engine::Paint::solid(green);
    circle->stroke = {12.0, CountdownDial::strokeFor(green, 0.4)};
    circle->radius = dial.majorRadiusOfCircle;
    dial.transitionTiming = playState.secondsLeft * 1000.0;
    // A shrink still running would pull on the same radius as the new one.
    engine.tweens.cancel(shrinkingTimerTransition);
    engine::Tween shrink;
    shrink.values = {{engine::TweenProperty::radius, dial.minorRadiusOfCircle}};
    shrink.time = dial.transitionTiming;
    shrink.easing = engine::Easing::continuousLoop;
    shrink.tag = tags.paused;
    shrinkingTimerTransition = engine.tweens.to(playView.timerCircle, std::move(shrink));
    colorToRed(green.r, green.g, green.b, dial.transitionTiming);
}

void PlayEngine::colorToRed(double red, double green, double blue, double ms) {
    dial.colorToRed(red, green, blue, ms);
    // A 0-second dial has no steps: start() gives no timer for zero repeats.
    playState.circularShrinkingGreenToRedTransitionTimer = engine.timers.start(
        CountdownDial::stepPeriodMs, dial.numOfTransitionDivision, [this](int) { minuteTransition(); });
}

void PlayEngine::minuteTransition() {
    dial.minuteTransition();
    if (engine::Node* circle = node(playView.timerCircle)) {
        circle->fill = engine::Paint::solid(dial.color);
        circle->stroke = {12.0, CountdownDial::strokeFor(dial.color, 0.2)};
    }
}

void PlayEngine::countDownUpdate() {
    playState.hasCountdownStarted = true;
    // One repeat per remaining second, so 30 seconds take 30 ticks to reach 0.
    playState.countDownTimer = engine.timers.start(1000.0, playState.secondsLeft, [this](int) { updateTime(); });
}

void PlayEngine::updateTime() {
    if (playState.secondsLeft > 0) --playState.secondsLeft;
    engine.displayList.setText(playView.secondsText, std::to_string(playState.secondsLeft));
}

void PlayEngine::gameLoop() {
    switch (gameLoopStep(playState.secondsLeft, playState.gameCompleted, playState.isEnding)) {
    case LoopStep::timeOut: beginTimeOut(); break;
    case LoopStep::congratulate: congratulate(); break;
    case LoopStep::nothing: break;
    }
}

void PlayEngine::beginTimeOut() {
    // Sets isEnding, so the next gameLoop step does not begin a second time-out while secondsLeft
    // stays at 0.
    putUpTouchBlocker();
    engine::Tween grow;
    grow.values = {{engine::TweenProperty::xScale, 27.0}, {engine::TweenProperty::yScale, 27.0},
                   {engine::TweenProperty::alpha, 0.9}};
    grow.time = 2000.0;
    grow.tag = tags.own;
    grow.onComplete = [this] { leaveToGameOver(); };
    engine.tweens.to(playView.timerCircle, std::move(grow));
}

void PlayEngine::congratulate() {
    // gameCompleted stays set, so gameLoop can call this again after the scene change.
    if (playState.hasLeft) return;
    playState.isEnding = true;
    cancelBoardSceneTweens(engine.tweens, tags);
    engine::SceneParams params = baseSceneParams(playState.language, sheets.shared);
    params.set("fromScore", static_cast<double>(playState.score));
    leaveTo(sceneNames::congratScreen, std::move(params));
}

void PlayEngine::tableCheck() {
    if (checkBoard(emojiBoard.size(), playState.isDealtEmptyOnPurpose, playState.isEnding) == BoardCheck::deal) {
        // The old board goes first, and the target is looked for last, once the new board has been
        // dealt.
        presenter.flyOutAll();
        gameLevels();
        emojiTargetFinder();
    }
}

}  // namespace game
