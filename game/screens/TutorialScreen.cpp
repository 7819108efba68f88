/*
 * Runs the tutorial's turns from showing to hiding. The will phase of a showing draws the page,
 * deals a board, names a target and starts the countdown, then leaves two endless timers to watch:
 * one moves on when a single emoji is left, the other when the countdown has reached zero. Both go
 * through nextTutorialTurn, which clears the old board before dealing the next. The turns share
 * one state struct, whose hasLeft flag stops new turns once a scene change has begun. Timer
 * callbacks use the screen itself, so hiding and destroying both cancel them.
 */
#include "game/screens/TutorialScreen.h"

#include "game/image/Emoji4Sheet.h"
#include "game/image/FirstGamePlaySheet.h"
#include "game/image/PlayScreenExtrasSheet.h"
#include "game/play/PlayPalette.h"
#include "game/play/RandomNumberTable.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/ScreenRecord.h"

#include <string>

namespace game {

namespace {
constexpr engine::Color countdownNight{1.0, 0.0, 1.0};
constexpr engine::Color countdownDay{0.6, 0.0, 0.6};
constexpr engine::Color penaltyRed{1.0, 0.0, 0.0};
constexpr double penaltyMs = 1500.0;

std::string stageLabel(int stageNumber) {
    return std::to_string(stageNumber) + "/" + std::to_string(tutorialStageCount);
}
}  // namespace

TutorialScreen::TutorialScreen(GameContext& context)
    : context(context),
      extrasSheet(context.engine.backend.loadSheet(playScreenExtrasSheet())),
      hintSheet(context.engine.backend.loadSheet(firstGamePlaySheet())) {}

void TutorialScreen::create(const engine::SceneParams& params) {
    const SharedSheets sheets = SharedSheets::from(params);
    emoji4 = sheets.emoji4;
    // Falls back on the built-in sheet description, so the pointer is set before boardLook's image
    // lookup dereferences it.
    emoji4Info = sheets.emoji4Info ? sheets.emoji4Info : &emoji4Sheet();
}

void TutorialScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase == engine::Phase::did) {
        // The consent flag was read from the record in the will phase.
        if (hasAnalyticsConsent) context.globalData.analytics->setCurrentScreen(name());
        return;
    }
    engine::Engine& engine = context.engine;
    passedOn = ScreenParams::from(params);
    engine.scenes.removeHidden();
    state.score = wholeNumberParam(params, "scoreTo");
    // The state outlives a showing, so flags left by the last exit must be cleared, or taps and
    // new turns would stay blocked.
    state.isEnding = false;
    state.hasLeft = false;
    const GameRecord record = loadScreenRecord(context.globalData);
    isNightMode = record.get(keys::gameSettingsNightMode);
    isSoundOn = record.get(keys::gameSettingsSoundOn);
    hasAnalyticsConsent = record.get(keys::consentDataGoogleAnalytics);

    // The order matters: drawScreen makes the group and the presenter, the deal puts emoji on the
    // board, and only then is there something to name as target.
    drawScreen();
    dealTutorialTurn();
    pickTutorialTarget();
    const engine::ContentMetrics& metrics = engine.metrics();
    state.turnCountdownText = addText(std::to_string(state.turnSecondsLeft), 110.0, true,
                                      isNightMode ? countdownNight : countdownDay, metrics.visibleX(0.08),
                                      metrics.visibleY(0.05));
    startTurnCountdown();
    if (isSoundOn) {
        engine.backend.sound().setMasterVolume(0.7);
        tapSound = engine.backend.sound().load("audio/tapSFX.ogg");
    }
    if (areTutorialHintsShown(state.score)) hintsAfter(tutorialFirstHintDelayMs);
    // Looks twice a second, so a turn may end up to about half a second after the countdown shows
    // 0.
    state.turnTimeoutTimer =
        engine.timers.start(tutorialTimeoutCheckMs, engine::Timers::endless, [this](int) { turnTimeoutCheck(); });
    state.turnCheckTimer =
        engine.timers.start(tutorialBoardCheckMs, engine::Timers::endless, [this](int) { turnBoardCheck(); });
}

void TutorialScreen::hide(engine::Phase phase) {
    engine::Engine& engine = context.engine;
    if (phase == engine::Phase::will) {
        engine.backend.sound().stopAll();
        cancelBoardSceneTweens(engine.tweens, BoardTags(name()));
        releaseSound();
        // Timers stop in this phase and not in the next, so no turn is dealt while the screen is
        // going away.
        cancelTimers();
        return;
    }
    if (presenter) presenter->removeAll();
    engine.displayList.remove(state.turnCountdownText);
}

void TutorialScreen::destroy() {
    context.engine.backend.sound().stopAll();
    releaseSound();
    cancelTimers();
}

std::optional<int> TutorialScreen::currentTarget() const {
    // A target that has been tapped is off the board, so its old number is not reported.
    if (state.hasLeft || !state.board.contains(state.targetEmojiNumber)) return std::nullopt;
    return state.targetEmojiNumber;
}

void TutorialScreen::drawScreen() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    // Drops the previous showing's group before a new one takes over its handle.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    presenter.emplace(engine, visit, name(), BoardObjects{state.board, state.targetEmojiNumber, state.targetEmojiImage},
                      boardLook(), [this](const engine::TouchEvent& event) { return tutorialEmojiTapped(event); });
    drawScreenBackdrop(engine, visit, passedOn.sheets, screenBackdrop(BackdropScreen::tutorial, metrics, isNightMode),
                       name());

    const engine::NodeHandle glass = engine.displayList.createImage(
        visit, extrasSheet, playScreenExtrasSheet().getFrameIndex("magnifying glass"));
    engine::Node& glassNode = *engine.displayList.get(glass);
    glassNode.x = metrics.visibleX(0.47);
    glassNode.y = metrics.visibleY(0.07);
    glassNode.xScale = glassNode.yScale = 0.92;

    const engine::Color hud = hudColor(isNightMode);
    state.scoreText =
        addText(std::to_string(state.score), 90.0, false, hud, metrics.visibleX(0.8), metrics.visibleY(0.1));
    // Only a first value: the deal that follows writes the stage chosen by the score.
    state.stageText = addText(stageLabel(1), 60.0, false, hud, metrics.visibleX(0.06), metrics.visibleY(0.172));
    engine.displayList.get(state.stageText)->anchorX = 0.0;
}

void TutorialScreen::dealTutorialTurn() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    state.turnSecondsLeft = tutorialTurnSeconds;
    // The first turn is dealt before the countdown text exists.
    engine.displayList.setText(state.turnCountdownText, std::to_string(state.turnSecondsLeft));

    const TutorialStage stage = tutorialStage(state.score);
    state.stageNumber = stage.stageNumber;
    engine.displayList.setText(state.stageText, stageLabel(stage.stageNumber));

    const std::vector<int> numbers =
        randomNumberTable(engine.random, tutorialLowestEmoji, tutorialHighestEmoji, stage.emojiCount + 1);
    // One height for the whole row, between 30% and 80% of the visible height.
    const double rowY =
        engine.random.between(static_cast<int>(metrics.visibleY(0.3)), static_cast<int>(metrics.visibleY(0.8)));
    for (int k = 1; k <= stage.emojiCount; ++k) {
        // Stage one gives 0.25 and 0.75 of the visible width, stage two 0.2, 0.5 and 0.8.
        const double x = metrics.visibleX(stage.firstX + (k - 1) * stage.stepX);
        drawTutorialEmoji(numbers[k - 1], x, rowY, 0.9, k, stage.motion);
    }
}

void TutorialScreen::startTurnCountdown() {
    // Ticks as many times as there are seconds left, so from 5 it stops at exactly 0, the value
    // turnTimeoutCheck waits for. The deal must have reset the seconds first.
    state.turnCountdownTimer = context.engine.timers.start(1000.0, state.turnSecondsLeft, [this](int) {
        --state.turnSecondsLeft;
        context.engine.displayList.setText(state.turnCountdownText, std::to_string(state.turnSecondsLeft));
    });
}

// One emoji left ends the turn: with two dealt that takes one correct tap, with three it takes
// two.
void TutorialScreen::turnBoardCheck() {
    if (state.board.size() == 1) nextTutorialTurn();
}

void TutorialScreen::turnTimeoutCheck() {
    if (state.turnSecondsLeft != 0) return;
    // The penalty is taken before the next deal, which reads the score: 20 falls to 19 and brings
    // back the two-emoji stage.
    if (const int penalty = tutorialTimeoutPenalty(static_cast<int>(state.board.size())); penalty > 0) {
        setScore(state.score - penalty);
        showPenalty();
    }
    nextTutorialTurn();
}

void TutorialScreen::showPenalty() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::NodeHandle penalty =
        addText("- 1", 35.0, false, penaltyRed, metrics.visibleX(0.82), metrics.visibleY(0.1));
    engine::Tween fade;
    fade.values = {{engine::TweenProperty::xScale, 3.0},
                   {engine::TweenProperty::yScale, 3.0},
                   {engine::TweenProperty::alpha, 0.0}};
    fade.time = penaltyMs;
    fade.tag = name();
    // Captures the display list and the handle, not the screen; no member holds this text.
    fade.onComplete = [&displayList = engine.displayList, penalty] { displayList.remove(penalty); };
    engine.tweens.to(penalty, std::move(fade));
}

void TutorialScreen::nextTutorialTurn() {
    if (state.hasLeft) return;
    presenter->flyOutAll();
    // Otherwise the old countdown would tick on beside the new one, and both would take seconds
    // off the same counter.
    context.engine.timers.cancel(state.turnCountdownTimer);
    dealTutorialTurn();
    startTurnCountdown();
    pickTutorialTarget();
    hintsAfter(tutorialHintDelayMs);
}

// Changes the number and its text only; the stage and the hints follow when the next deal or
// hintsAfter reads the score.
void TutorialScreen::setScore(int score) {
    state.score = score;
    context.engine.displayList.setText(state.scoreText, std::to_string(score));
}

void TutorialScreen::cancelTimers() {
    engine::Timers& timers = context.engine.timers;
    for (engine::TimerHandle* timer : {&state.turnCountdownTimer, &state.turnTimeoutTimer, &state.turnCheckTimer,
                                       &state.gameOverTimer}) {
        timers.cancel(*timer);
        *timer = {};
    }
    cancelHintDelays();
}

void TutorialScreen::releaseSound() { tapSound.reset(); }

engine::NodeHandle TutorialScreen::addText(const std::string& text, double fontSize, bool isBold,
                                           engine::Color color, double x, double y) {
    engine::TextStyle style;
    style.text = text;
    style.fontSize = fontSize;
    style.bold = isBold;
    style.color = color;
    // Comes from this showing's parameters, so show must fill passedOn before it makes any text.
    style.language = passedOn.languagePref;
    return context.engine.displayList.createText(visit, style, x, y);
}

}  // namespace game
