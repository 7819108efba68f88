#pragma once

#include "engine/display/NodeHandle.h"
#include "engine/timer/Timers.h"
#include "game/play/Board.h"

#include <vector>

namespace game {

// The tutorial's state, living as long as its scene.
struct TutorialState {
    int score = 0;
    int emojiSavedNumber = 0;  // correct taps; kept across showings of one scene
    int turnSecondsLeft = 0;
    int stageNumber = 1;
    int targetEmojiNumber = 0;
    Board board;  // the board's numbers and objects, in slot order

    engine::NodeHandle targetEmojiImage;
    engine::NodeHandle scoreText;
    engine::NodeHandle stageText;
    engine::NodeHandle turnCountdownText;
    engine::NodeHandle touchBlocker;

    engine::NodeHandle hintTargetCircle;
    engine::NodeHandle hintBoardCircle;
    engine::NodeHandle hintHand;
    engine::NodeHandle hintTapText;

    engine::TimerHandle turnCountdownTimer;
    engine::TimerHandle turnTimeoutTimer;
    engine::TimerHandle turnCheckTimer;
    // Owned like the others, so a late one never reaches a scene that has gone.
    // Each tap and each new turn has its own delay: a turn dealt meanwhile
    // must not push back the redraw that follows a tap.
    std::vector<engine::TimerHandle> hintDelayTimers;
    engine::TimerHandle gameOverTimer;

    bool isEnding = false;  // a wrong tap was made; touches are swallowed
    bool hasLeft = false;   // a scene change away has begun
};

}  // namespace game
