/*
 * Carries a play screen from creation to removal: it draws the backdrop, starts a game from the
 * given state, pauses and resumes it, stops it and reports what changed. The constructor draws
 * only what needs no game; start fills playState first, then builds the HUD, deals, and sets the
 * clocks going. playState holds the numbers and timer handles and playView the display handles,
 * and the board code works on both. Timers are reached by handle and tweens by tag, so a new timer
 * must also be added to the pause, resume and cancel lists.
 */
#include "game/play/PlayEngine.h"

#include "engine/display/TextFit.h"
#include "game/image/EmojiNumbering.h"
#include "game/play/EmitterSets.h"
#include "game/play/PlayPalette.h"
#include "game/play/RandomNumberTable.h"
#include "game/screens/Backdrop.h"

#include <string>

namespace game {

// The context, config, dealer and motions are kept by reference and must outlive this object.
// boardLook() runs while members are still being built, so it may read only those declared before
// presenter. The callbacks handed to the presenter capture this, so a copied engine would have
// them act on the old object.
PlayEngine::PlayEngine(GameContext& context, const PlayScreenConfig& config, const BoardDealer& dealer,
                       const MotionTable& motions, engine::NodeHandle view, PlaySheets sheets, PlaySettings settings)
    : context(context),
      engine(context.engine),
      config(config),
      dealer(dealer),
      motions(motions),
      tags(config.sceneName),
      sceneView(view),
      sheets(std::move(sheets)),
      settings(settings),
      presenter(context.engine, view, tags.own, {emojiBoard, target, playView.targetEmojiImage}, boardLook(),
                [this](const engine::TouchEvent& event) { return emojiTapped(event); }) {
    // In this body sheets would mean the moved-from parameter; drawBackdrop, being a separate
    // method, reads the member.
    playState.gemNumber = settings.lifeGems;
    playState.currentHighestScore = settings.highestScore;
    playState.averageReactionTimeTotal = settings.averageReactionTime;
    drawBackdrop();
}

// The first board is dealt before the countdown runs, so it never gives a time bonus.
void PlayEngine::start(const GameStart& start, std::string language, std::function<void()> hintDone) {
    playState.language = std::move(language);
    playState.totalLevels = config.totalLevels();
    playState.score = start.score;
    playState.levelNumber = start.levelNumber;
    playState.tableSize = start.tableSize;
    playState.secondsLeft = start.secondsLeft;
    playState.useSavedState = start.useSavedState;
    playState.timeBonusAdded = start.timeBonusAdded;
    playState.reviveEmojiCount = start.reviveEmojiCount;
    playState.isRevive = start.isRevive;
    makeParticleSets();
    // The HUD comes before the deal because gameLevels writes the level text, widens the progress
    // bar and may pulse the gem.
    drawHud();
    dealFirstBoard();
    buildDial();
    loadTapSound();
    startLoopTimers();
    circularShrinkingTimer();
    countDownUpdate();
    startFirstTimeHint(std::move(hintDone));
}

// Apart from the timer handles, playState is left as it was, so gameChanges can still be read
// after a stop.
void PlayEngine::stop() {
    engine.backend.sound().stopAll();
    cancelBoardSceneTweens(engine.tweens, tags);
    tapSound.reset();
    cancelTimers();
}

void PlayEngine::drawBackdrop() {
    const engine::ContentMetrics& metrics = engine.metrics();
    playView.backgroundGroup = engine.displayList.createGroup(sceneView);
    playView.starGroup = engine.displayList.createGroup(sceneView);
    // Both discs are made from this one description, so they match until a board repaints them.
    // regrowNearDisc then sets the near one back to radius 1 and lets it spread over the far one.
    BackdropDisc disc{metrics.visibleX(0.1),
                      metrics.visibleY(0.2),
                      backdropRadius * metrics.contentHeight,
                      backdropBaseColor(settings.nightMode),
                      settings.nightMode ? config.arena->discColorNight : config.arena->discColorDay,
                      engine::GradientDirection::right,
                      45.0};
    playView.farBackgroundCircle = drawBackdropDisc(engine, playView.backgroundGroup, disc);
    playView.nearbackgroundCircle = drawBackdropDisc(engine, playView.backgroundGroup, disc);
    regrowNearDisc(engine::Easing::outCubic);

    // Must be drawn before starField() is called, which copies it; rearrangeStars relies on the
    // same count later.
    starCount = engine.random.between(24, 40);
    playView.backgroundStars = drawStarField(engine, playView.starGroup, sheets.shared, starField(), tags.own);
}

// Sends each star to a new spot made of the k-th x and the k-th y of two separate tables. The loop
// ends with the shortest of the three lists, so a short table leaves the remaining stars where
// they are.
void PlayEngine::rearrangeStars() {
    const StarField field = starField();
    const std::vector<int> xs = randomNumberTable(engine.random, static_cast<int>(field.xLow),
                                                  static_cast<int>(field.xHigh), starCount + 1);
    const std::vector<int> ys = randomNumberTable(engine.random, static_cast<int>(field.yLow),
                                                  static_cast<int>(field.yHigh), starCount + 1);
    for (std::size_t k = 0; k < playView.backgroundStars.size() && k < xs.size() && k < ys.size(); ++k) {
        engine::Tween drift;
        drift.values = {{engine::TweenProperty::x, xs[k]}, {engine::TweenProperty::y, ys[k]}};
        drift.time = config.arena->starDriftTime;
        drift.easing = engine::Easing::outExpo;
        drift.tag = tags.own;
        engine.tweens.to(playView.backgroundStars[k], std::move(drift));
    }
}

// Both sets are parsed once per start and kept in playState, so no JSON has to be read while the
// game runs.
void PlayEngine::makeParticleSets() {
    playState.emitterParams = engine::EmitterParams::fromJson(tapBurstEmitterSet());
    playState.emitterParamsTimer = engine::EmitterParams::fromJson(dialEmitterSet());
}

void PlayEngine::drawHud() {
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::Color hud = hudColor(settings.nightMode);
    playView.magnifyingGlass = engine.displayList.createImage(sceneView, sheets.extras, 2);
    if (engine::Node* glass = node(playView.magnifyingGlass)) {
        glass->x = metrics.visibleX(0.47);
        glass->y = metrics.visibleY(0.07);
        glass->xScale = glass->yScale = 0.92;
    }
    // Positions are fractions of the visible area. The style takes playState.language, which start
    // must have set by now.
    auto text = [&](const std::string& value, double size, double x, double y) {
        engine::TextStyle style;
        style.text = value;
        style.fontSize = size;
        style.color = hud;
        style.language = playState.language;
        return engine.displayList.createText(sceneView, style, metrics.visibleX(x), metrics.visibleY(y));
    };
    playView.scoreText = text(std::to_string(playState.score), 90.0, 0.79, 0.07);
    // Created empty, because showGemNumber sets the string together with the room it may fill.
    playView.gemNumberText = text("", gemNumberSize, gemNumberOfVisible, 0.16);
    showGemNumber();
    playView.levelNumberText =
        text(std::to_string(playState.levelNumber) + "/" + std::to_string(playState.totalLevels), 45.0, 0.15, 0.16);
    const double barHeight = 0.02 * metrics.contentWidth;
    // Half the bar's height, which makes the ends half circles: on a content width of 1080 the bar
    // is 21.6 high with corners of 10.8.
    const double corner = 0.01 * metrics.contentWidth;
    playView.progressLevelBackgroundRect = engine.displayList.createRoundedRect(
        sceneView, metrics.visibleX(0.155), metrics.visibleY(0.188), 0.3 * metrics.contentWidth, barHeight, corner);
    if (engine::Node* track = node(playView.progressLevelBackgroundRect)) {
        track->fill = engine::Paint::solid({1.0, 1.0, 1.0});
        track->alpha = 0.5;
    }
    // The track is centred at 0.155 and 0.3 wide, so where visible and content widths agree its
    // left edge is at 0.155 - 0.15 = 0.005, the point this bar starts from.
    playView.progressLevelRect = engine.displayList.createRoundedRect(sceneView, metrics.visibleX(0.005),
                                                                      metrics.visibleY(0.188), 0.0, barHeight, corner);
    if (engine::Node* bar = node(playView.progressLevelRect)) {
        bar->fill = engine::Paint::solid(hud);
        // Anchored at its left end, the bar grows only to the right when gameLevels widens it from
        // 0.
        bar->anchorX = 0.0;
    }
    playView.gem = engine.displayList.createImage(sceneView, sheets.extras, 1);
    if (engine::Node* gem = node(playView.gem)) {
        gem->x = metrics.visibleX(0.72);
        gem->y = metrics.visibleY(0.16);
        gem->xScale = gem->yScale = gemIconScale;
    }
}

// The number is centred at 0.9 of the visible width, which leaves 1 - 0.9 - 0.01 = 0.09 on its
// right. Twice that is the room for the whole text: 0.18, or about 194 units on a visible width of
// 1080.
void PlayEngine::showGemNumber() {
    // Centred where it is, clear of the screen's edge by a hair.
    const double room = 2.0 * (1.0 - gemNumberOfVisible - gemNumberMarginOfVisible) * engine.metrics().visibleWidth;
    engine::setTextWithin(engine.displayList, playView.gemNumberText, std::to_string(playState.gemNumber),
                          gemNumberSize, room);
}

// The target is named from a board already laid, so the two calls cannot change places.
void PlayEngine::dealFirstBoard() {
    gameLevels();
    emojiTargetFinder();
}

void PlayEngine::loadTapSound() {
    // With sound off tapSound stays null, so whoever plays it has to check first.
    if (!settings.soundOn) return;
    engine.backend.sound().setMasterVolume(0.7);
    tapSound = engine.backend.sound().load("audio/tapSFX.ogg");
}

// The callbacks capture this and repeat without end, so stop() has to cancel them before the
// object goes away.
void PlayEngine::startLoopTimers() {
    playState.gameLoopTimer = engine.timers.start(500.0, engine::Timers::endless, [this](int) { gameLoop(); });
    playState.tableCheckTimer = engine.timers.start(100.0, engine::Timers::endless, [this](int) { tableCheck(); });
}

// When no hint is due, finish is dropped without being called, so it cannot serve as a sign that
// the game has started. The hint gets a function rather than a point, so it can ask for the
// target's position when it needs it.
void PlayEngine::startFirstTimeHint(std::function<void()> finish) {
    if (!config.firstTimeHint || !settings.firstTimePlay) return;
    FirstTimeHint::Hooks hooks{[this] { return positionOf(target); }, std::move(finish)};
    hint = std::make_unique<FirstTimeHint>(engine, sceneView, std::string(config.sceneName), playState.language,
                                           settings.nightMode, std::move(hooks));
    hint->start();
}

void PlayEngine::cancelTimers() {
    // Goes through pointers because each handle is also cleared in place; a later pause or cancel
    // then no longer names an old timer.
    for (engine::TimerHandle* timer : {&playState.gameLoopTimer, &playState.tableCheckTimer, &playState.countDownTimer,
                                       &playState.circularShrinkingGreenToRedTransitionTimer}) {
        engine.timers.cancel(*timer);
        *timer = {};
    }
    if (hint) hint->cancel();
}

void PlayEngine::removeSecondsText() {
    engine.displayList.remove(playView.secondsText);
    // Cleared so that later writes do not go through the handle of a removed node.
    playView.secondsText = {};
}

// Freezes the timers, the hint and the tweens under tags.paused, such as the emoji loops and the
// near disc's growth. Tweens under tags.own, such as the star drift and the progress bar, are not
// asked to stop. The device may go to sleep while the game waits.
void PlayEngine::pauseGame() {
    engine.tweens.pauseTag(tags.paused);
    for (engine::TimerHandle timer : {playState.countDownTimer, playState.circularShrinkingGreenToRedTransitionTimer,
                                      playState.gameLoopTimer, playState.tableCheckTimer})
        engine.timers.pause(timer);
    if (hint) hint->pause();
    engine.backend.device().setKeepAwake(false);
}

// The counterpart of pauseGame: a timer or tag frozen there has to be listed here too, or it stays
// frozen.
void PlayEngine::resumeGame() {
    engine.backend.device().setLowProfileBars();
    engine.tweens.resumeTag(tags.paused);
    for (engine::TimerHandle timer : {playState.gameLoopTimer, playState.countDownTimer, playState.tableCheckTimer,
                                      playState.circularShrinkingGreenToRedTransitionTimer})
        engine.timers.resume(timer);
    if (hint) hint->resume();
    engine.backend.device().setKeepAwake(true);
}

// Only reads the state. A screen without resume keys reports no game to resume, and a game that is
// not a revive is counted from its second tap on: tapCounter 1 is left out, 2 is counted.
GameChanges PlayEngine::gameChanges() const {
    GameChanges changes;
    changes.correctTapsByEmoji = playState.correctTapsByEmoji;
    // A completed game is over: the next visit starts a new one rather than
    // completing and counting this one again.
    if (config.resumeKeys && playState.gameCompleted && !dealer.keepsCompletedGame()) {
        changes.resume = freshSavedGame(*config.resumeKeys);
    } else if (config.resumeKeys) {
        // Also taken by a completed game when the dealer keeps such games. Of the board only the
        // number of emoji left is saved, not which ones they are.
        changes.resume = SavedGame{playState.secondsLeft,
                                   playState.timeBonusAdded,
                                   playState.levelNumber,
                                   playState.score,
                                   static_cast<int>(emojiBoard.size())};
    }
    // A revive took this game back out of the totals, so it is counted
    // however few taps it had.
    if (playState.tapCounter > 1 || playState.isRevive) {
        changes.countedGame = GameResult{playState.score,
                                         playState.currentHighestScore,
                                         playState.emojiSavedNumber,
                                         playState.levelNumber,
                                         playState.gameCompleted,
                                         playState.averageReactionTimeTotal,
                                         playState.currentPlayGemNumberEarned};
    }
    return changes;
}

// The field reaches past the content's edges: on a content width of 1080, x runs from -108 to
// 1188.
StarField PlayEngine::starField() const {
    const engine::ContentMetrics& metrics = engine.metrics();
    return {starCount, -0.1 * metrics.contentWidth, 1.1 * metrics.contentWidth, 0.2 * metrics.contentHeight,
            1.1 * metrics.contentHeight, config.arena->starScale};
}

LayoutArea PlayEngine::layoutArea() const {
    // Filled by position, the visible size before the content size; all are plain numbers, so a
    // swap would compile unnoticed.
    const engine::ContentMetrics& metrics = engine.metrics();
    return {metrics.originX,     metrics.originY,      metrics.visibleWidth,
            metrics.visibleHeight, metrics.contentWidth, metrics.contentHeight};
}

BoardLook PlayEngine::boardLook() const {
    const engine::ContentMetrics& metrics = engine.metrics();
    BoardLook look;
    // Runs when an emoji needs its image, not while the look is being built, and reads the sheets
    // through this. A number without a frame yields no image at all, while a frame with a bad
    // sheet number yields a null sheet.
    look.imageOf = [this](int emojiNumber) -> std::optional<EmojiImage> {
        const std::optional<EmojiFrame> frame = emojiFrame(emojiNumber);
        if (!frame) return std::nullopt;
        return EmojiImage{sheetFor(frame->sheet), frame->frame};
    };
    look.missingEmoji = {metrics.centerX(), metrics.centerY(), metrics.visibleWidth - 10.0};
    look.targetGrowth = engine::Easing::inOutBack;
    look.tappedShrinkScale = 0.01;
    return look;
}

engine::ImageSheetHandle PlayEngine::sheetFor(int sheetNumber) const {
    // Sheet numbers count from 1: sheet 1 is entry 0 and sheet 5 entry 4, while 0 and 6 give null.
    if (sheetNumber < 1 || sheetNumber > static_cast<int>(sheets.emoji.size())) return nullptr;
    return sheets.emoji[static_cast<std::size_t>(sheetNumber - 1)];
}

}  // namespace game
