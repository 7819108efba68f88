/*
 * Decides taps, board changes and endings from plain values, with no state of its own, so that
 * PlayEngine gathers the inputs and acts on the answers.
 */
#include "game/play/PlayRules.h"

#include "game/play/PlayPalette.h"

namespace game {

TapJudgement judgeTap(engine::TouchPhase phase, bool tappedOnce, bool isTarget) {
    if (phase != engine::TouchPhase::began || tappedOnce) return TapJudgement::ignored;
    return isTarget ? TapJudgement::correct : TapJudgement::wrong;
}

bool completesGame(bool gameCompleted, int levelNumber, int totalLevels, std::size_t emojiOnBoard) {
    // At 2 the board holds the tapped emoji and one other. A game already completed does not
    // complete again.
    return !gameCompleted && levelNumber == totalLevels && emojiOnBoard <= 2;
}

std::optional<double> averagedReactionTime(double average, double reactionMs) {
    // With the limit at 2501, a reaction of 2500 ms still counts and one of 2501 does not.
    if (reactionMs >= reactionCountsBelowMs) return std::nullopt;
    return (average + reactionMs) / 2.0;
}

engine::Color scoreColor(int score, int currentHighestScore, bool nightMode) {
    // Equalling the highest score keeps the HUD color; it takes one point more to change it.
    return score > currentHighestScore ? bestScoreColor(nightMode) : hudColor(nightMode);
}

BoardCheck checkBoard(std::size_t emojiLeft, bool isDealtEmptyOnPurpose, bool isEnding) {
    if (isEnding) return BoardCheck::wait;
    if (emojiLeft == 1 || (emojiLeft == 0 && !isDealtEmptyOnPurpose)) return BoardCheck::deal;
    return BoardCheck::wait;
}

LoopStep gameLoopStep(int secondsLeft, bool gameCompleted, bool isEnding) {
    if (gameCompleted) return LoopStep::congratulate;
    if (isEnding) return LoopStep::nothing;
    return secondsLeft <= 0 ? LoopStep::timeOut : LoopStep::nothing;
}

}  // namespace game
