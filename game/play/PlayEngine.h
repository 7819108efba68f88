#pragma once

#include "engine/app/Engine.h"
#include "engine/audio/Sound.h"
#include "game/play/Board.h"
#include "game/play/BoardPresenter.h"
#include "game/play/BoardDealer.h"
#include "game/play/CountdownDial.h"
#include "game/play/EndOfGame.h"
#include "game/play/FirstTimeHint.h"
#include "game/play/GameStart.h"
#include "game/play/MotionTable.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/PlayState.h"
#include "game/play/PlayView.h"
#include "game/context/GameContext.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

struct StarField;

// The sheets a play screen draws from: emoji-1 to emoji-5 by number range,
// the HUD's extras, and the shared star sheet.
struct PlaySheets {
    std::array<engine::ImageSheetHandle, 5> emoji;
    engine::ImageSheetHandle extras;
    SharedSheets shared;
};

// What a play screen reads once from its record copy at create.
struct PlaySettings {
    bool nightMode = false;
    bool soundOn = true;
    bool firstTimePlay = true;
    bool analyticsConsent = false;
    int savedEmojiCount = 0;  // the full arena's saved emoji left
    int lifeGems = 0;
    int highestScore = 0;
    double averageReactionTime = 0.0;
};

// One play screen's game on its own state, view and board. The scene drives
// it through its lifecycle; timers, touches and tweens drive the rest.
class PlayEngine final {
public:
    // At the scene's create: takes the stored values and draws the backdrop and stars.
    PlayEngine(GameContext& context, const PlayScreenConfig& config, const BoardDealer& dealer,
               const MotionTable& motions, engine::NodeHandle view, PlaySheets sheets, PlaySettings settings);
    PlayEngine(const PlayEngine&) = delete;
    PlayEngine& operator=(const PlayEngine&) = delete;

    // At show "will": the HUD, the first board, the dial, the tap sound, the
    // timers and, on a first game, the hint, whose end calls hintDone.
    void start(const GameStart& start, std::string language, std::function<void()> hintDone);
    // At hide "will" and at removal: sound, the screen's animations and its timers stop.
    void stop();
    // Once the screen is hidden: a new showing builds the dial, number and all, afresh.
    void removeSecondsText();
    void pauseGame();
    void resumeGame();

    // What the removal writes into the record.
    GameChanges gameChanges() const;

    const PlayState& state() const { return playState; }
    const Board& board() const { return emojiBoard; }
    const PlayView& view() const { return playView; }
    int targetEmojiNumber() const { return target; }

private:
    void drawBackdrop();
    void rearrangeStars();
    void makeParticleSets();
    void drawHud();
    void dealFirstBoard();
    void buildDial();
    void loadTapSound();
    void startLoopTimers();
    void startFirstTimeHint(std::function<void()> finish);
    void cancelTimers();

    void drawEmoji(std::optional<int> emojiNumber, const EmojiPlacement& slot);
    void colorChange(engine::Color from, engine::Color to);
    // From radius 1 to its full size over 1200 ms. The far disc shows only
    // around the near one while it grows; once the near disc covers the
    // screen, drawing the far one would fill it for nothing.
    void regrowNearDisc(engine::Easing easing);
    void leaveOutCoveredFarDisc();
    void gameLevels();
    void emojiTargetFinder();
    bool emojiTapped(const engine::TouchEvent& event);
    void particleEmitOnTap(double x, double y);

    void circularShrinkingTimer();
    void colorToRed(double red, double green, double blue, double ms);
    void minuteTransition();
    void countDownUpdate();
    void updateTime();
    void gameLoop();
    void tableCheck();

    void emojiEffects(BoardEmoji& emoji, const EmojiPlacement& slot);
    void correctTap(BoardEmoji& emoji);
    void wrongTap(BoardEmoji& emoji);
    void putUpTouchBlocker();
    void payLifeGems(int gems);
    // Any balance stays wholly on the screen, at a smaller size where it must.
    void showGemNumber();
    void giveTimeBonus(const TimeBonusGrant& bonus);
    void logLevelUp();
    void beginTimeOut();
    void congratulate();
    // After the ending's animation: takes the touch blocker down and stops the screen's tweens first.
    void leaveToGameOver();
    void leaveTo(const std::string& sceneName, engine::SceneParams params);
    engine::SceneParams gameOverParams() const;
    engine::ImageSheetHandle sheetFor(int sheetNumber) const;
    std::optional<engine::Point> positionOf(int emojiNumber);
    LayoutArea layoutArea() const;
    BoardLook boardLook() const;
    StarField starField() const;
    engine::Node* node(engine::NodeHandle handle) { return engine.displayList.get(handle); }

    static constexpr double gemIconScale = 0.48;
    static constexpr double gemNumberSize = 50.0;
    static constexpr double gemNumberOfVisible = 0.9;  // centred there
    static constexpr double gemNumberMarginOfVisible = 0.01;
    static constexpr double backdropRadius = 1.1;  // content heights

    GameContext& context;
    engine::Engine& engine;
    const PlayScreenConfig& config;
    const BoardDealer& dealer;
    const MotionTable& motions;
    const BoardTags tags;
    engine::NodeHandle sceneView;
    PlaySheets sheets;
    PlaySettings settings;
    PlayState playState;
    PlayView playView;
    Board emojiBoard;
    int target = 0;
    BoardPresenter presenter;
    CountdownDial dial;
    engine::TweenHandle shrinkingTimerTransition;
    engine::TweenHandle nearDiscGrowth;
    engine::TweenHandle gemPulse;
    std::unique_ptr<engine::SoundClip> tapSound;
    std::unique_ptr<FirstTimeHint> hint;
    int starCount = 0;
};

}  // namespace game
