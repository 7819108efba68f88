#pragma once

#include "engine/display/Color.h"
#include "engine/display/TouchEvent.h"

#include <cstddef>
#include <optional>

namespace game {

enum class TapJudgement { ignored, correct, wrong };

// Only the first touch that begins on an emoji counts, right or wrong.
TapJudgement judgeTap(engine::TouchPhase phase, bool tappedOnce, bool isTarget);

// A correct tap finishes the game when it leaves at most one emoji on a
// board of the last level. emojiOnBoard still counts the tapped one.
bool completesGame(bool gameCompleted, int levelNumber, int totalLevels, std::size_t emojiOnBoard);

inline constexpr double reactionCountsBelowMs = 2501.0;

// The running average after a reaction; nothing when the reaction was too
// slow to count.
std::optional<double> averagedReactionTime(double average, double reactionMs);

engine::Color scoreColor(int score, int currentHighestScore, bool nightMode);

enum class BoardCheck { wait, deal };

// A board is replaced when one emoji is left, or none unless it was dealt
// empty on purpose; nothing starts once the game is ending.
BoardCheck checkBoard(std::size_t emojiLeft, bool isDealtEmptyOnPurpose, bool isEnding);

enum class LoopStep { nothing, timeOut, congratulate };

// A completed game goes to the congratulations even when its clock ran out
// or a wrong tap after the completing one has begun its ending.
LoopStep gameLoopStep(int secondsLeft, bool gameCompleted, bool isEnding);

}  // namespace game
