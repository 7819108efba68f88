#include "game/SceneNames.h"
#include "game/play/PlayEngine.h"

#include "engine/core/Saturating.h"
#include "game/play/PlayPalette.h"
#include "game/play/PlayRules.h"

#include <string>

namespace game {
namespace {

engine::NodeHandle glowFrame(engine::DisplayList& displayList, engine::NodeHandle parent, engine::Point at,
                             engine::Color fill, engine::Color border) {
    const engine::NodeHandle frame = displayList.createRoundedRect(parent, at.x, at.y, 190.0, 190.0, 16.0);
    engine::Node& rect = *displayList.get(frame);
    rect.fill = engine::Paint::solid(fill);
    rect.stroke = {5.0, border};
    rect.alpha = 0.0;
    return frame;
}

}  // namespace

bool PlayEngine::emojiTapped(const engine::TouchEvent& event) {
    BoardEmoji* emoji = emojiBoard.find(event.target);
    // Emoji that have left the board (tapped, or flying out with a cleared
    // board) take no touch.
    if (!emoji) return false;
    if (playState.isEnding) return true;
    switch (judgeTap(event.phase, emoji->tappedOnce, emoji->emojiNumber == target)) {
    case TapJudgement::correct: correctTap(*emoji); break;
    case TapJudgement::wrong: wrongTap(*emoji); break;
    case TapJudgement::ignored: break;
    }
    return true;
}

void PlayEngine::correctTap(BoardEmoji& emoji) {
    ++playState.tapCounter;
    emoji.tappedOnce = true;
    if (settings.soundOn && tapSound) engine.backend.sound().play(*tapSound);
    if (completesGame(playState.gameCompleted, playState.levelNumber, playState.totalLevels, emojiBoard.size()))
        playState.gameCompleted = true;
    if (hint) hint->onCorrectTap();
    const engine::Node& object = *node(emoji.object);
    particleEmitOnTap(object.x, object.y);
    ++playState.emojiSavedNumber;
    playState.score = engine::saturatingAdd(playState.score, config.pointsPerTap);
    engine.displayList.setText(playView.scoreText, std::to_string(playState.score));
    ++playState.correctTapsByEmoji[target];
    const double reactionMs = engine.clock.now() - playState.timeOneForReaction;
    if (std::optional<double> average = averagedReactionTime(playState.averageReactionTimeTotal, reactionMs))
        playState.averageReactionTimeTotal = *average;
    if (engine::Node* score = node(playView.scoreText))
        score->text.color = scoreColour(playState.score, playState.currentHighestScore, settings.nightMode);

    const BoardEmoji tapped = *emojiBoard.take(emoji.emojiNumber);
    cancelEffects(tapped);
    engine::Tween shrink;
    shrink.values = {{engine::TweenProperty::xScale, 0.01}, {engine::TweenProperty::yScale, 0.01}};
    shrink.time = 150.0;
    shrink.tag = ownTag;
    shrink.onComplete = [this, object = tapped.object] { engine.displayList.remove(object); };
    engine.tweens.to(tapped.object, std::move(shrink));

    engine.displayList.remove(playView.targetEmojiImage);
    playView.targetEmojiImage = {};
    emojiTargetFinder();
}

void PlayEngine::wrongTap(BoardEmoji& emoji) {
    emoji.tappedOnce = true;
    for (engine::NodeHandle disc : {playView.farBackgroundCircle, playView.nearbackgroundCircle})
        if (engine::Node* circle = node(disc))
            circle->fill = engine::Paint::gradient(wrongTapDiscFrom, wrongTapDiscTo, engine::GradientDirection::right);
    ++playState.tapCounter;
    const std::optional<engine::Point> targetAt = positionOf(target);
    const engine::Node& tapped = *node(emoji.object);

    playView.glowRectWrong =
        glowFrame(engine.displayList, sceneView, {tapped.x, tapped.y}, {1.0, 0.8, 0.89}, {0.8, 0.0, 0.4});
    engine::Tween show;
    show.values = {{engine::TweenProperty::alpha, 0.35}};
    show.time = 300.0;
    show.tag = ownTag;
    engine.tweens.to(playView.glowRectWrong, show);
    // A target that is no longer on the board has nothing to frame.
    if (targetAt) {
        playView.glowRectCorrect =
            glowFrame(engine.displayList, sceneView, *targetAt, {0.8, 1.0, 0.89}, {0.0, 0.8, 0.4});
        engine::Tween flash = show;
        flash.iterations = 4;
        flash.easing = engine::Easing::continuousLoop;
        flash.onComplete = [this, frame = playView.glowRectCorrect] {
            if (engine::Node* rect = node(frame)) rect->alpha = 0.35;
        };
        engine.tweens.to(playView.glowRectCorrect, std::move(flash));
    }
    putUpTouchBlocker();
    engine.backend.device().vibrate();

    cancelEffects(emoji);
    engine::Tween fade;
    fade.values = {{engine::TweenProperty::alpha, 0.4}, {engine::TweenProperty::xScale, 1.0},
                   {engine::TweenProperty::yScale, 1.0}};
    fade.time = 1600.0;
    fade.tag = ownTag;
    fade.onComplete = [this] { leaveToGameOver(); };
    engine.tweens.to(emoji.object, std::move(fade));
}

void PlayEngine::putUpTouchBlocker() {
    playState.isEnding = true;
    const engine::ContentMetrics& metrics = engine.metrics();
    playView.transparentRect = engine.displayList.createRect(sceneView, metrics.centerX(), metrics.centerY(),
                                                             1.1 * metrics.contentWidth, 1.1 * metrics.contentHeight);
    engine::Node& blocker = *node(playView.transparentRect);
    blocker.fill = engine::Paint::solid({0.15, 0.15, 0.15});
    blocker.alpha = 0.0;
    blocker.isHitTestable = true;
    blocker.onTouch = [](const engine::TouchEvent&) { return true; };
}

void PlayEngine::particleEmitOnTap(double x, double y) {
    const engine::NodeHandle burst =
        engine.displayList.createEmitter(sceneView, playState.emitterParams, engine.random, x, y);
    engine::Tween removal;
    removal.values = {{engine::TweenProperty::alpha, 0.0}};
    removal.time = 0.0;
    removal.delay = 1500.0;
    removal.tag = ownTag;
    removal.onComplete = [this, burst] { engine.displayList.remove(burst); };
    engine.tweens.to(burst, std::move(removal));
}

engine::SceneParams PlayEngine::gameOverParams() const {
    engine::SceneParams params = baseSceneParams(playState.language, sheets.shared);
    params.set("fromGameScreen", std::string(config.sceneName))
        .set("fromScore", static_cast<double>(playState.score))
        .set("gemNumberFrom", static_cast<double>(playState.gemNumber))
        .set("emojiSavedFrom", static_cast<double>(playState.emojiSavedNumber))
        .set("timeLeftFrom", static_cast<double>(playState.secondsLeft))
        .set("levelNumberFrom", static_cast<double>(playState.levelNumber))
        .set("emojiTableFrom", static_cast<double>(emojiBoard.size()));
    return params;
}

void PlayEngine::leaveToGameOver() {
    if (playState.gameCompleted) {
        congratulate();
        return;
    }
    engine.displayList.remove(playView.transparentRect);
    cancelOwnTweens();
    leaveTo(sceneNames::gameOverScreen, gameOverParams());
}

void PlayEngine::leaveTo(const std::string& sceneName, engine::SceneParams params) {
    if (playState.hasLeft) return;
    playState.hasLeft = true;
    engine.scenes.gotoScene(sceneName, engine::SceneEffect::fromBottom, 400.0, std::move(params));
}

}  // namespace game
