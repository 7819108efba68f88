#pragma once

#include "engine/app/Engine.h"
#include "engine/audio/Sound.h"
#include "game/play/Board.h"
#include "game/play/BoardDealer.h"
#include "game/play/CountdownDial.h"
#include "game/play/EndOfGame.h"
#include "game/play/FirstTimeHint.h"
#include "game/play/GameStart.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/PlayState.h"
#include "game/play/PlayView.h"
#include "game/startup/GameContext.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace game {

struct StarField;

// The sheets a play screen draws from: emoji-1 to emoji-5 by number range,
// the HUD's extras, and the shared star sheet.
struct PlaySheets {
    std::array<engine::ImageSheetHandle, 5> emoji;
    engine::ImageSheetHandle extras;
    SharedSheets shared;
};

// The settings a play screen reads once from its record copy at create.
struct PlaySettings {
    bool nightMode = false;
    bool soundOn = true;
    bool firstTimePlay = true;
    bool analyticsConsent = false;
    int savedEmojiCount = 0;  // the full arena's saved emoji left
};

// The tag of the play screen's tweens that a pause freezes.
inline constexpr const char* emojiTag = "emojiTag";

// The operations of one play screen on its own state, view and board. The
// scene calls them in lifecycle order; timers, touches and tweens call the
// rest.
class PlayEngine final {
public:
    PlayEngine(GameContext& context, const PlayScreenConfig& config, engine::NodeHandle view, PlaySheets sheets,
               PlaySettings settings);
    PlayEngine(const PlayEngine&) = delete;
    PlayEngine& operator=(const PlayEngine&) = delete;

    // create
    void takeStoredValues(int lifeGems, int highestScore, double averageReactionTime);
    void drawBackdrop();
    void rearrangeStars();

    // show "will", in this order
    void startGame(const GameStart& start, std::string language);
    void makeParticleSets();
    void drawHud();
    void dealFirstBoard();
    void buildDial();
    void loadTapSound();
    void startLoopTimers();
    void circularShrinkingTimer();
    void countDownUpdate();
    void startFirstTimeHint(std::function<void()> finish);

    // hide and destroy
    void stopSound();
    void releaseTapSound();
    void cancelTimers();
    void removeSecondsText();

    void pauseGame();
    void resumeGame();

    // The board
    void drawEmoji(std::optional<int> emojiNumber, const EmojiPlacement& slot);
    void destroyAllEmoji();
    void colorChange(engine::Color from, engine::Color to);
    void gameLevels();
    void emojiTargetFinder();
    bool emojiTapped(const engine::TouchEvent& event);
    void particleEmitOnTap(double x, double y);

    // The clock
    void colorToRed(double red, double green, double blue, double ms);
    void minuteTransition();
    void updateTime();
    void gameLoop();
    void tableCheck();

    // What the removal writes into the record.
    GameChanges gameChanges() const;

    const PlayState& state() const { return playState; }
    const Board& board() const { return emojiBoard; }
    const PlayView& view() const { return playView; }
    int targetEmojiNumber() const { return target; }

private:
    void emojiEffects(BoardEmoji& emoji, const EmojiPlacement& slot);
    void cancelEffects(const BoardEmoji& emoji);
    void correctTap(BoardEmoji& emoji);
    void wrongTap(BoardEmoji& emoji);
    void putUpTouchBlocker();
    void payLifeGems(int gems);
    void giveTimeBonus(const TimeBonusGrant& bonus);
    void logLevelUp();
    void beginTimeOut();
    void congratulate();
    // After the ending's animation: takes the touch blocker down and stops every tween first.
    void leaveToGameOver();
    void leaveTo(const std::string& sceneName, engine::SceneParams params);
    engine::SceneParams gameOverParams() const;
    engine::ImageSheetHandle sheetFor(int sheetNumber) const;
    std::optional<engine::Point> positionOf(int emojiNumber);
    LayoutArea layoutArea() const;
    StarField starField() const;
    engine::Node* node(engine::NodeHandle handle) { return engine.displayList.get(handle); }

    static constexpr double gemIconScale = 0.48;
    static constexpr double backdropRadius = 1.1;  // content heights

    GameContext& context;
    engine::Engine& engine;
    const PlayScreenConfig& config;
    engine::NodeHandle sceneView;
    PlaySheets sheets;
    PlaySettings settings;
    PlayState playState;
    PlayView playView;
    Board emojiBoard;
    int target = 0;
    CountdownDial dial;
    engine::TweenHandle shrinkingTimerTransition;
    engine::TweenHandle nearDiscGrowth;
    engine::TweenHandle gemPulse;
    std::unique_ptr<engine::SoundClip> tapSound;
    std::unique_ptr<FirstTimeHint> hint;
    int starCount = 0;
};

}  // namespace game
