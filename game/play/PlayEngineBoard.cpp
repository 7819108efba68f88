/*
 * Deals boards and sets them moving. gameLevels packs the game's state into a request, gets a plan
 * from the dealer, writes it back into playState, updates HUD and backdrop, pays the bonuses and
 * lays the emoji. Each emoji passes through drawEmoji, which places it and starts its turn, and
 * emojiEffects, which adds the drop-in and the loops. emojiTargetFinder follows a deal to name the
 * target and stamp the start of the reaction time.
 */
#include "game/play/PlayEngine.h"

#include "engine/core/Saturating.h"
#include "game/play/BoardDealer.h"
#include "game/play/MotionPlan.h"
#include "game/play/PlayPalette.h"
#include "game/screens/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
void PlayEngine::drawEmoji(std::optional<int> emojiNumber, const EmojiPlacement& slot) {
    // A slot without a number stays empty and uses up no random draws.
    if (!emojiNumber) return;
    BoardEmoji* emoji = presenter.place(*emojiNumber, slot);
    if (!emoji) return;
    if (slot.rotationTimeFactor != 0.0 && slot.rotationOrientationAngle != 0.0) {
        engine::Tween turn;
        turn.values = {{engine::TweenProperty::rotation, slot.rotationOrientationAngle}};
        // The factor counts tenths of a second: 30 makes one round last 3000 ms.
        turn.time = 100.0 * slot.rotationTimeFactor;
        turn.iterations = engine::Tween::endless;
        // A steady turn adds the angle to the current rotation; a rock swings to the angle and
        // back within one round.
        if (motions.spin == SpinStyle::steadyTurn)
            turn.isDelta = true;
        else
            turn.easing = engine::Easing::continuousLoop;
        turn.tag = tags.paused;
        engine.tweens.to(emoji->object, std::move(turn));
    }
    emojiEffects(*emoji, slot);
}

void PlayEngine::emojiEffects(BoardEmoji& emoji, const EmojiPlacement& slot) {
    const MotionPlan motion = planMotion(motions, slot, layoutArea(), engine.random);
    if (!motion.dropsIn) return;
    presenter.dropIn(emoji);
    for (const MotionTween& loop : motion.loops) {
        engine::Tween tween;
        tween.values = loop.values;
        tween.time = loop.period;
        tween.iterations = engine::Tween::endless;
        tween.easing = engine::Easing::continuousLoop;
        tween.tag = tags.paused;
        // Holds the loop back until the drop-in is over, so the two do not pull at the same emoji
        // together.
        tween.delay = loop.delay;
        presenter.addEffect(emoji, std::move(tween));
    }
}

void PlayEngine::colorChange(engine::Color from, engine::Color to) {
    // Painted before the regrowth, so the new colors spread out from a radius of 1 while the far
    // disc still shows around them.
    paintBackdropDisc(engine.displayList, playView.nearbackgroundCircle,
                      engine::Paint::gradient(from, to, engine::GradientDirection::right));
    regrowNearDisc(engine::Easing::linear);
}

void PlayEngine::regrowNearDisc(engine::Easing easing) {
    engine::Node* disc = node(playView.nearbackgroundCircle);
    if (!disc) return;
    // An older growth left running would fight over the radius, and its onComplete could hide the
    // far disc while this one is still small.
    engine.tweens.cancel(nearDiscGrowth);
    disc->radius = 1.0;
    // Until it is grown the far disc shows around it, in the bars as well.
    if (engine::Node* far = node(playView.farBackgroundCircle)) far->isVisible = true;
    showBackdropBars(engine.displayList, playView.nearbackgroundCircle, false);
    engine::Tween grow;
    grow.values = {{engine::TweenProperty::radius, backdropRadius * engine.metrics().contentHeight}};
    grow.time = 1200.0;
    grow.easing = easing;
    grow.tag = tags.paused;
    grow.onComplete = [this] {
        showBackdropBars(engine.displayList, playView.nearbackgroundCircle, true);
        leaveOutCoveredFarDisc();
    };
    nearDiscGrowth = engine.tweens.to(playView.nearbackgroundCircle, std::move(grow));
}

void PlayEngine::leaveOutCoveredFarDisc() {
    const engine::Node* near = node(playView.nearbackgroundCircle);
    engine::Node* far = node(playView.farBackgroundCircle);
    if (!near || !far) return;
    // The whole screen, bars included, past the near disc's soft edge and its
    // outline's chords, with room to spare.
    const engine::ContentMetrics& metrics = engine.metrics();
    // Divided by the scale, so it shrinks in content units as the scale rises: at scale 2 it is 2
    // units.
    const double margin = 4.0 / metrics.scale;
    const engine::Affine toWorld = engine.displayList.worldTransform(playView.nearbackgroundCircle);
    const engine::Point centre = toWorld.apply({0.0, 0.0});
    // The smaller axis scale counts, so a stretched disc is judged by its narrow side.
    const double solidRadius = near->radius * std::min(toWorld.scaleX(), toWorld.scaleY()) - margin;
    // A disc no larger than the margin covers nothing. Otherwise the four corners are enough to
    // test, since a circle that holds them holds the whole rectangle between them.
    bool isScreenCovered = solidRadius > 0.0;
    for (double x : {metrics.screenX(0.0), metrics.screenX(1.0)})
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
    // Cleared ahead of the return for an empty deal, so a revive count serves a single plan.
    playState.reviveEmojiCount.reset();
    // Written on each call, so the next ordinary deal takes the mark off again.
    playState.isDealtEmptyOnPurpose = plan.isEmptyDeal;
    // An empty deal leaves the level, the table size and the count of boards dealt as they were.
    if (plan.isEmptyDeal) {
        if (plan.isReported) logLevelUp();
        return;
    }
    ++playState.boardsDealt;
    playState.tableSize = plan.tableSize;
    // The saved state stays in force over further deals until a plan says it has used it up.
    if (plan.consumesSavedState) playState.useSavedState = false;
    playState.levelNumber = plan.levelNumber;
    engine.displayList.setText(playView.levelNumberText,
                               std::to_string(playState.levelNumber) + "/" + std::to_string(playState.totalLevels));
    if (plan.progressWidth) {
        engine::Tween grow;
        // The plan gives the bar's full new width, not a step to add.
        grow.values = {{engine::TweenProperty::width, *plan.progressWidth}};
        grow.time = 500.0;
        grow.easing = engine::Easing::inOutBack;
        grow.tag = tags.own;
        engine.tweens.to(playView.progressLevelRect, std::move(grow));
    }
    const engine::Color base = backdropBaseColor(settings.nightMode);
    if (plan.farDiscColor)
        paintBackdropDisc(engine.displayList, playView.farBackgroundCircle,
                          engine::Paint::gradient(base, *plan.farDiscColor, engine::GradientDirection::right));
    if (plan.nearDiscColor) colorChange(base, *plan.nearDiscColor);
    if (plan.movesStars) rearrangeStars();
    // A revive board pays neither a time bonus nor life gems.
    if (!plan.isReviveBoard) {
        if (plan.timeBonus) giveTimeBonus(*plan.timeBonus);
        payLifeGems(plan.lifeGems);
    }
    // The plan, the stars, the layout and each emoji's motion draw from the same random source in
    // this order; moving a step changes the boards a given sequence deals.
    for (const PlannedEmoji& emoji : dealer.layBoard(plan, engine.random, area))
        drawEmoji(emoji.emojiNumber, emoji.slot);
    logLevelUp();
}

void PlayEngine::payLifeGems(int gems) {
    if (gems <= 0) return;
    // Saturating, so a huge balance stops at the limit instead of overflowing. The gems earned in
    // this game are summed separately for its result.
    playState.gemNumber = engine::saturatingAdd(playState.gemNumber, gems);
    playState.currentPlayGemNumberEarned = engine::saturatingAdd(playState.currentPlayGemNumberEarned, gems);
    showGemNumber();
    // A pulse still running would be the next one's start, leaving the icon enlarged.
    engine.tweens.cancel(gemPulse);
    if (engine::Node* gem = node(playView.gem)) gem->xScale = gem->yScale = gemIconScale;
    engine::Tween pulse;
    pulse.values = {{engine::TweenProperty::xScale, 0.6}, {engine::TweenProperty::yScale, 0.6}};
    pulse.easing = engine::Easing::continuousLoop;
    // One gem gives a single pulse of 500 ms, more give two of 700 ms, 1400 ms in all.
    pulse.time = gems == 1 ? 500.0 : 700.0;
    pulse.iterations = gems == 1 ? 1 : 2;
    pulse.tag = tags.own;
    gemPulse = engine.tweens.to(playView.gem, std::move(pulse));
}

void PlayEngine::giveTimeBonus(const TimeBonusGrant& bonus) {
    // The running timers go first, because the calls at the end set the countdown up again with
    // the new seconds; otherwise old and new would run side by side.
    engine.timers.cancel(playState.countDownTimer);
    engine.timers.cancel(playState.circularShrinkingGreenToRedTransitionTimer);
    playState.secondsLeft = engine::saturatingAdd(playState.secondsLeft, bonus.seconds);
    // The index must not be negative: the cast would make it enormous. Index 2 on an empty list
    // grows it to three entries, with 0 and 1 left false.
    const auto index = static_cast<std::size_t>(bonus.index);
    if (playState.timeBonusAdded.size() <= index) playState.timeBonusAdded.resize(index + 1);
    playState.timeBonusAdded[index] = true;
    engine.displayList.setText(playView.secondsText, std::to_string(playState.secondsLeft));
    circularShrinkingTimer();
    countDownUpdate();
}

// Runs after each board dealt, even when the level number has not changed, and sends nothing
// without consent.
void PlayEngine::logLevelUp() {
    if (!settings.analyticsConsent) return;
    context.globalData.analytics->logEvent("level_up", {{"level", playState.levelNumber}});
}

void PlayEngine::emojiTargetFinder() {
    // The dealer is asked only when no target could be named; an empty board completes the game
    // only where the dealer says so for this level.
    if (!presenter.nameTarget() && dealer.completesOnEmptyBoard(playState.levelNumber))
        playState.gameCompleted = true;
    playState.timeOneForReaction = engine.clock.now();
}

// Reads the node's current place, so an emoji in motion gives its position of the moment. The
// result is empty when the number is not on the board or its node is gone.
std::optional<engine::Point> PlayEngine::positionOf(int emojiNumber) {
    const BoardEmoji* emoji = emojiBoard.find(emojiNumber);
    const engine::Node* object = emoji ? node(emoji->object) : nullptr;
    if (!object) return std::nullopt;
    return engine::Point{object->x, object->y};
}

}  // namespace game
