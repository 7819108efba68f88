#pragma once

#include "engine/particles/EmitterParams.h"
#include "engine/timer/Timers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One game on a play screen; made with the scene and discarded with it.
struct PlayState {
    int score = 0;
    int gemNumber = 0;
    int currentPlayGemNumberEarned = 0;
    int levelNumber = 1;
    int totalLevels = 1;
    int tableSize = 3;  // a board draws tableSize - 1 emoji
    int secondsLeft = 0;
    bool gameCompleted = false;
    int currentHighestScore = 0;
    int emojiSavedNumber = 0;
    int tapCounter = 0;
    double averageReactionTimeTotal = 0.0;
    double timeOneForReaction = 0.0;
    bool useSavedState = false;
    std::vector<bool> timeBonusAdded;  // one flag per time bonus given in this game
    std::string language = "en";
    engine::EmitterParams emitterParams;
    engine::EmitterParams emitterParamsTimer;
    engine::TimerHandle countDownTimer;
    engine::TimerHandle circularShrinkingGreenToRedTransitionTimer;
    engine::TimerHandle gameLoopTimer;
    engine::TimerHandle tableCheckTimer;

    std::optional<int> reviveEmojiCount;
    bool isRevive = false;          // entered from the game-over screen's revive
    bool hasCountdownStarted = false;
    bool isDealtEmptyOnPurpose = false;
    int boardsDealt = 0;
    bool isEnding = false;          // wrong tap, time-out or completion under way
    bool hasLeft = false;           // the one scene change out has been made
    std::map<int, int> correctTapsByEmoji;
};

}  // namespace game
