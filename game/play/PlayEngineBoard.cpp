#include "game/play/PlayEngine.h"

#include "engine/core/Saturating.h"
#include "game/image/EmojiNumbering.h"
#include "game/play/BoardDealer.h"
#include "game/play/MotionPlan.h"
#include "game/play/PlayPalette.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

constexpr const char* emojiErrorText =
    "Error in creating emoji's, sorry for this, the mess up will be fixed soon after being notified.Restart the game "
    "and see if the problem goes away or not. Thank you.";

}  // namespace

void PlayEngine::drawEmoji(std::optional<int> emojiNumber, const EmojiPlacement& slot) {
    if (!emojiNumber) return;
    const std::optional<EmojiFrame> frame = emojiFrame(*emojiNumber);
    const engine::ContentMetrics& metrics = engine.metrics();
    if (!frame) {
        engine::TextStyle style;
        style.text = emojiErrorText;
        style.fontSize = 23.0;
        style.wrapWidth = metrics.visibleWidth - 10.0;
        style.align = engine::TextAlign::center;
        engine.displayList.createText(sceneView, style, metrics.contentWidth / 2.0, metrics.contentHeight / 2.0);
        return;
    }
    const engine::NodeHandle image = engine.displayList.createImage(sceneView, sheetFor(frame->sheet), frame->frame);
    engine::Node& emoji = *node(image);
    emoji.x = slot.x;
    emoji.y = slot.y;
    emoji.name = std::to_string(*emojiNumber);
    engine.tweens.fadeIn(image, 60.0, ownTag);
    emoji.xScale = slot.xScale;
    emoji.yScale = slot.yScale;
    if (slot.rotationTimeFactor != 0.0 && slot.rotationOrientationAngle != 0.0) {
        engine::Tween turn;
        turn.values = {{engine::TweenProperty::rotation, slot.rotationOrientationAngle}};
        turn.time = 100.0 * slot.rotationTimeFactor;
        turn.iterations = engine::Tween::endless;
        if (motions.spin == SpinStyle::steadyTurn)
            turn.isDelta = true;
        else
            turn.easing = engine::Easing::continuousLoop;
        turn.tag = emojiTag;
        engine.tweens.to(image, std::move(turn));
    }
    emoji.onTouch = [this](const engine::TouchEvent& event) { return emojiTapped(event); };
    emojiBoard.insert(slot.pos, BoardEmoji{*emojiNumber, image, frame->frame, false, {}});
    if (BoardEmoji* entry = emojiBoard.find(image)) emojiEffects(*entry, slot);
}

void PlayEngine::emojiEffects(BoardEmoji& emoji, const EmojiPlacement& slot) {
    const MotionPlan motion = planMotion(motions, slot, layoutArea(), engine.random);
    if (!motion.dropsIn) return;
    const engine::ContentMetrics& metrics = engine.metrics();
    engine::Tween dropIn;
    dropIn.values = {{engine::TweenProperty::x, metrics.contentWidth / 2.0},
                     {engine::TweenProperty::y, -0.2 * metrics.contentHeight}};
    dropIn.time = dropInMs;
    dropIn.easing = engine::Easing::outExpo;
    dropIn.tag = ownTag;
    engine.tweens.from(emoji.object, std::move(dropIn));
    for (const MotionTween& loop : motion.loops) {
        engine::Tween tween;
        tween.values = loop.values;
        tween.time = loop.period;
        tween.iterations = engine::Tween::endless;
        tween.easing = engine::Easing::continuousLoop;
        tween.tag = emojiTag;
        tween.delay = loop.delay;
        emoji.effects.push_back(engine.tweens.to(emoji.object, std::move(tween)));
    }
}

void PlayEngine::cancelEffects(const BoardEmoji& emoji) {
    for (engine::TweenHandle effect : emoji.effects) engine.tweens.cancel(effect);
}

void PlayEngine::destroyAllEmoji() {
    const engine::ContentMetrics& metrics = engine.metrics();
    std::vector<BoardEmoji> cleared = emojiBoard.takeAll();
    for (auto emoji = cleared.rbegin(); emoji != cleared.rend(); ++emoji) {
        // A cleared emoji flies out untouchable; its loops would fight the flight.
        cancelEffects(*emoji);
        if (engine::Node* object = node(emoji->object)) object->onTouch = nullptr;
        engine::Tween flyOut;
        flyOut.values = {{engine::TweenProperty::x, metrics.contentWidth / 2.0},
                         {engine::TweenProperty::y, 1.2 * metrics.contentHeight},
                         {engine::TweenProperty::xScale, 0.5},
                         {engine::TweenProperty::yScale, 0.5},
                         {engine::TweenProperty::alpha, 0.5}};
        flyOut.time = 200.0;
        flyOut.easing = engine::Easing::outExpo;
        flyOut.tag = ownTag;
        const engine::NodeHandle object = emoji->object;
        flyOut.onComplete = [this, object] { engine.displayList.remove(object); };
        engine.tweens.to(object, std::move(flyOut));
    }
    engine.displayList.remove(playView.targetEmojiImage);
    playView.targetEmojiImage = {};
}

void PlayEngine::colorChange(engine::Color from, engine::Color to) {
    engine::Node* disc = node(playView.nearbackgroundCircle);
    if (!disc) return;
    engine.tweens.cancel(nearDiscGrowth);
    disc->radius = 1.0;
    disc->fill = engine::Paint::gradient(from, to, engine::GradientDirection::right);
    engine::Tween grow;
    grow.values = {{engine::TweenProperty::radius, backdropRadius * engine.metrics().contentHeight}};
    grow.time = 1200.0;
    grow.tag = emojiTag;
    growNearDisc(std::move(grow));
}

void PlayEngine::growNearDisc(engine::Tween grow) {
    if (engine::Node* far = node(playView.farBackgroundCircle)) far->isVisible = true;
    grow.onComplete = [this] { leaveOutCoveredFarDisc(); };
    nearDiscGrowth = engine.tweens.to(playView.nearbackgroundCircle, std::move(grow));
}

void PlayEngine::leaveOutCoveredFarDisc() {
    const engine::Node* near = node(playView.nearbackgroundCircle);
    engine::Node* far = node(playView.farBackgroundCircle);
    if (!near || !far) return;
    // Past the near disc's soft edge and its outline's chords, with room to spare.
    const engine::ContentMetrics& metrics = engine.metrics();
    const double margin = 4.0 / metrics.scale;
    const engine::Affine toWorld = engine.displayList.worldTransform(playView.nearbackgroundCircle);
    const engine::Point centre = toWorld.apply({0.0, 0.0});
    const double solidRadius = near->radius * std::min(toWorld.scaleX(), toWorld.scaleY()) - margin;
    bool isScreenCovered = solidRadius > 0.0;
    for (double x : {metrics.visibleX(0.0), metrics.visibleX(1.0)})
        for (double y : {metrics.visibleY(0.0), metrics.visibleY(1.0)})
            isScreenCovered = isScreenCovered && std::hypot(x - centre.x, y - centre.y) <= solidRadius;
    far->isVisible = !isScreenCovered;
}

void PlayEngine::gameLevels() {
    const LayoutArea area = layoutArea();
    DealRequest request;
    request.score = playState.score;
    request.levelNumber = playState.levelNumber;
    request.boardsDealt = playState.boardsDealt;
    request.tableSize = playState.tableSize;
    request.useSavedState = playState.useSavedState;
    request.savedEmojiCount = settings.savedEmojiCount;
    request.reviveEmojiCount = playState.reviveEmojiCount;
    request.isCountdownRunning = playState.hasCountdownStarted;
    request.timeBonusAdded = playState.timeBonusAdded;
    request.nightMode = settings.nightMode;
    const LevelPlan plan = dealer.planLevel(request, engine.random, area);
    playState.reviveEmojiCount.reset();
    playState.isDealtEmptyOnPurpose = plan.isEmptyDeal;
    if (plan.isEmptyDeal) {
        if (plan.isReported) logLevelUp();
        return;
    }
    ++playState.boardsDealt;
    playState.tableSize = plan.tableSize;
    if (plan.consumesSavedState) playState.useSavedState = false;
    playState.levelNumber = plan.levelNumber;
    engine.displayList.setText(playView.levelNumberText,
                               std::to_string(playState.levelNumber) + "/" + std::to_string(playState.totalLevels));
    if (plan.progressWidth) {
        engine::Tween grow;
        grow.values = {{engine::TweenProperty::width, *plan.progressWidth}};
        grow.time = 500.0;
        grow.easing = engine::Easing::inOutBack;
        grow.tag = ownTag;
        engine.tweens.to(playView.progressLevelRect, std::move(grow));
    }
    const engine::Color base = backdropBaseColour(settings.nightMode);
    if (plan.farDiscColour) {
        if (engine::Node* far = node(playView.farBackgroundCircle))
            far->fill = engine::Paint::gradient(base, *plan.farDiscColour, engine::GradientDirection::right);
    }
    if (plan.nearDiscColour) colorChange(base, *plan.nearDiscColour);
    if (plan.movesStars) rearrangeStars();
    if (!plan.isReviveBoard) {
        if (plan.timeBonus) giveTimeBonus(*plan.timeBonus);
        payLifeGems(plan.lifeGems);
    }
    for (const PlannedEmoji& emoji : dealer.layBoard(plan, engine.random, area))
        drawEmoji(emoji.emojiNumber, emoji.slot);
    logLevelUp();
}

void PlayEngine::payLifeGems(int gems) {
    if (gems <= 0) return;
    playState.gemNumber = engine::saturatingAdd(playState.gemNumber, gems);
    playState.currentPlayGemNumberEarned = engine::saturatingAdd(playState.currentPlayGemNumberEarned, gems);
    engine.displayList.setText(playView.gemNumberText, std::to_string(playState.gemNumber));
    // A pulse still running would be the next one's start, leaving the icon enlarged.
    engine.tweens.cancel(gemPulse);
    if (engine::Node* gem = node(playView.gem)) gem->xScale = gem->yScale = gemIconScale;
    engine::Tween pulse;
    pulse.values = {{engine::TweenProperty::xScale, 0.6}, {engine::TweenProperty::yScale, 0.6}};
    pulse.easing = engine::Easing::continuousLoop;
    pulse.time = gems == 1 ? 500.0 : 700.0;
    pulse.iterations = gems == 1 ? 1 : 2;
    pulse.tag = ownTag;
    gemPulse = engine.tweens.to(playView.gem, std::move(pulse));
}

void PlayEngine::giveTimeBonus(const TimeBonusGrant& bonus) {
    engine.timers.cancel(playState.countDownTimer);
    engine.timers.cancel(playState.circularShrinkingGreenToRedTransitionTimer);
    playState.secondsLeft = engine::saturatingAdd(playState.secondsLeft, bonus.seconds);
    const auto index = static_cast<std::size_t>(bonus.index);
    if (playState.timeBonusAdded.size() <= index) playState.timeBonusAdded.resize(index + 1);
    playState.timeBonusAdded[index] = true;
    engine.displayList.setText(playView.secondsText, std::to_string(playState.secondsLeft));
    circularShrinkingTimer();
    countDownUpdate();
}

void PlayEngine::logLevelUp() {
    engine::Analytics* analytics = context.globalData.analytics;
    if (!settings.analyticsConsent || !analytics) return;
    analytics->logEvent("level_up", {{"level", playState.levelNumber}});
}

void PlayEngine::emojiTargetFinder() {
    if (!emojiBoard.isEmpty()) {
        const auto& entries = emojiBoard.entries();
        const int pick = engine.random.between(0, static_cast<int>(entries.size()) - 1);
        const BoardEmoji& chosen = entries[static_cast<std::size_t>(pick)];
        target = chosen.emojiNumber;
        const engine::ContentMetrics& metrics = engine.metrics();
        const std::optional<EmojiFrame> frame = emojiFrame(target);
        playView.targetEmojiImage =
            engine.displayList.createImage(sceneView, sheetFor(frame ? frame->sheet : 0), chosen.frameNum);
        engine::Node& picture = *node(playView.targetEmojiImage);
        picture.name = std::to_string(target);
        picture.x = metrics.visibleX(0.44);
        picture.y = metrics.visibleY(0.1);
        picture.xScale = picture.yScale = 0.001;
        engine::Tween grow;
        grow.values = {{engine::TweenProperty::xScale, 0.95}, {engine::TweenProperty::yScale, 0.95}};
        grow.easing = engine::Easing::inOutBack;
        grow.time = entries.size() == 1 ? 1500.0 : 75.0;
        grow.tag = ownTag;
        engine.tweens.to(playView.targetEmojiImage, std::move(grow));
    } else if (config.completesOnEmptyLastBoard && playState.levelNumber == playState.totalLevels) {
        playState.gameCompleted = true;
    }
    playState.timeOneForReaction = engine.clock.now();
}

std::optional<engine::Point> PlayEngine::positionOf(int emojiNumber) {
    const BoardEmoji* emoji = emojiBoard.find(emojiNumber);
    const engine::Node* object = emoji ? node(emoji->object) : nullptr;
    if (!object) return std::nullopt;
    return engine::Point{object->x, object->y};
}

}  // namespace game
