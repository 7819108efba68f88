#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Scene.h"
#include "game/play/BoardPresenter.h"
#include "game/play/CurrentTarget.h"
#include "game/screens/ScreenParams.h"
#include "game/screens/TutorialRules.h"
#include "game/screens/TutorialState.h"
#include "game/context/GameContext.h"

#include <memory>
#include <optional>

namespace game {

// `tutorialScreen`, the practice screen: turns of 5 seconds on boards of two
// or three emoji, with pointing hints while the score is low. A wrong tap
// ends it on the game-over screen, a board emptied faster than the board
// check on the "Fast" notice. It writes nothing to the record.
class TutorialScreen final : public engine::Scene, public TargetedScene {
public:
    explicit TutorialScreen(GameContext& context);

    // Keeps the emoji-4 sheet.
    void create(const engine::SceneParams& params) override;
    // will: the backdrop, the texts, the first turn and the timers; did: the analytics report.
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    // will: stops sound, the screen's animations and every timer; did: clears the board and the countdown.
    void hide(engine::Phase phase) override;
    // Releases the sound and cancels what is still pending.
    void destroy() override;

    // The emoji to find, while it stands on the board.
    std::optional<int> currentTarget() const override;
    const TutorialState& tutorialState() const { return state; }

private:
    void drawScreen();
    BoardLook boardLook() const;
    void dealTutorialTurn();
    void drawTutorialEmoji(int emojiNumber, double x, double y, double scale, int pos, TutorialMotion motion);
    void pickTutorialTarget();
    void showTutorialHints();
    void removeHints();
    bool tutorialEmojiTapped(const engine::TouchEvent& event);
    void correctTap(BoardEmoji& emoji);
    void wrongTap(BoardEmoji& emoji);
    void leaveToGameOver();
    void startTurnCountdown();
    void turnTimeoutCheck();
    void turnBoardCheck();
    void showPenalty();
    void nextTutorialTurn();
    // Hints after the delay while the score is low; else none at once.
    void hintsAfter(double delayMs);
    void cancelHintDelays();
    void setScore(int score);
    void cancelTimers();
    void releaseSound();
    engine::NodeHandle addText(const std::string& text, double fontSize, bool isBold, engine::Color color, double x,
                               double y);

    GameContext& context;
    engine::ImageSheetHandle extrasSheet;
    engine::ImageSheetHandle emoji4;
    const engine::SheetInfo* emoji4Info = nullptr;
    engine::ImageSheetHandle hintSheet;
    ScreenParams passedOn;
    TutorialState state;
    engine::NodeHandle visit;
    // Made with each showing's view.
    std::optional<BoardPresenter> presenter;
    std::unique_ptr<engine::SoundClip> tapSound;
    bool isNightMode = false;
    bool isSoundOn = true;
    bool hasAnalyticsConsent = false;
};

}  // namespace game
