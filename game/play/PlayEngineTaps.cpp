/*
 * Turns a touch on an emoji into its outcome and carries the game out of the scene. emojiTapped
 * finds the touched board emoji and lets judgeTap choose between correctTap, which scores and
 * moves on to the next target, and wrongTap, which shows the mistake and ends the game. A wrong
 * tap leaves through leaveToGameOver once its fade is done, the same exit the time-out uses.
 * isEnding shuts out further taps from the moment an ending begins, while hasLeft lets just the
 * first scene change through.
 */
#include "game/SceneNames.h"
#include "game/play/PlayEngine.h"

#include "engine/core/Saturating.h"
#include "game/play/PlayPalette.h"
#include "game/play/PlayRules.h"
#include "game/screens/Backdrop.h"

#include <string>

namespace game {

bool PlayEngine::emojiTapped(const engine::TouchEvent& event) {
    BoardEmoji* emoji = emojiBoard.find(event.target);
    // Emoji that have left the board (tapped, or flying out with a cleared
    // board) take no touch.
    if (!emoji) return false;
    // The touch is still answered with true, as for any emoji on the board, but it changes nothing
    // more.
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
    // Must run before shrinkAway, since the count has to include the tapped emoji: on the last
    // level a size of 2 means that one will remain.
    if (completesGame(playState.gameCompleted, playState.levelNumber, playState.totalLevels, emojiBoard.size()))
        playState.gameCompleted = true;
    if (hint) hint->onCorrectTap();
    const engine::Node& object = *node(emoji.object);
    particleEmitOnTap(object.x, object.y);
    ++playState.emojiSavedNumber;
    playState.score = engine::saturatingAdd(playState.score, config.arena->pointsPerTap);
    engine.displayList.setText(playView.scoreText, std::to_string(playState.score));
    // Counted before emojiTargetFinder below can change target.
    ++playState.correctTapsByEmoji[target];
    const double reactionMs = engine.clock.now() - playState.timeOneForReaction;
    // A slow reaction gives no value and leaves the average as it was; otherwise an average of 800
    // and a reaction of 1200 ms give 1000.
    if (std::optional<double> average = averagedReactionTime(playState.averageReactionTimeTotal, reactionMs))
        playState.averageReactionTimeTotal = *average;
    if (engine::Node* score = node(playView.scoreText))
        score->text.color = scoreColor(playState.score, playState.currentHighestScore, settings.nightMode);

    presenter.shrinkAway(emoji.emojiNumber);
    presenter.removeTargetImage();
    emojiTargetFinder();
}

void PlayEngine::wrongTap(BoardEmoji& emoji) {
    emoji.tappedOnce = true;
    for (engine::NodeHandle disc : {playView.farBackgroundCircle, playView.nearbackgroundCircle})
        paintBackdropDisc(engine.displayList, disc,
                          engine::Paint::gradient(wrongTapDiscFrom, wrongTapDiscTo, engine::GradientDirection::right));
    ++playState.tapCounter;
    const std::optional<engine::Point> targetAt = positionOf(target);
    const engine::Node& tapped = *node(emoji.object);

    playView.glowRectWrong = presenter.frameEmoji({tapped.x, tapped.y}, wrongTapFrame);
    // A target that is no longer on the board has nothing to frame.
    if (targetAt) playView.glowRectCorrect = presenter.frameEmoji(*targetAt, targetFrame, 4);
    // Shuts out further taps during the fade. gameLoop then starts no time-out, though a game
    // already completed still goes to the congratulations.
    putUpTouchBlocker();
    engine.backend.device().vibrate();
    presenter.fadeWrongTap(emoji, 1600.0, [this] { leaveToGameOver(); });
}

void PlayEngine::putUpTouchBlocker() {
    playState.isEnding = true;
    playView.transparentRect = presenter.putUpTouchBlocker();
}

void PlayEngine::particleEmitOnTap(double x, double y) {
    const engine::NodeHandle burst =
        engine.displayList.createEmitter(sceneView, playState.emitterParams, engine.random, x, y);
    // A zero-length tween used as a delay: after 1500 ms its completion removes the burst.
    engine::Tween removal;
    removal.values = {{engine::TweenProperty::alpha, 0.0}};
    removal.time = 0.0;
    removal.delay = 1500.0;
    removal.tag = tags.own;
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
    // A completing tap can be followed by a wrong one before gameLoop runs; the completed game
    // still wins.
    if (playState.gameCompleted) {
        congratulate();
        return;
    }
    engine.displayList.remove(playView.transparentRect);
    cancelBoardSceneTweens(engine.tweens, tags);
    leaveTo(sceneNames::gameOverScreen, gameOverParams());
}

void PlayEngine::leaveTo(const std::string& sceneName, engine::SceneParams params) {
    if (playState.hasLeft) return;
    // Set before the change, so a later call, from gameLoop or a tween's completion, is dropped.
    playState.hasLeft = true;
    engine.scenes.gotoScene(sceneName, engine::SceneEffect::fromBottom, 400.0, std::move(params));
}

}  // namespace game
