#pragma once

namespace game {

// The numbers that shape the tutorial.
inline constexpr int tutorialTurnSeconds = 5;
inline constexpr int tutorialStageCount = 2;
inline constexpr int tutorialLowestEmoji = 147;  // the emoji-4 sheet's numbers
inline constexpr int tutorialHighestEmoji = 194;
inline constexpr double tutorialBoardCheckMs = 100.0;
inline constexpr double tutorialTimeoutCheckMs = 500.0;
inline constexpr double tutorialFirstHintDelayMs = 250.0;
inline constexpr double tutorialHintDelayMs = 200.0;
inline constexpr double tutorialWrongTapToGameOverMs = 1000.0;

enum class TutorialMotion { bob, sway };

// A turn's board, decided by the score when the turn is dealt.
struct TutorialStage {
    int stageNumber = 1;
    int emojiCount = 2;
    double firstX = 0.25;  // of the visible width
    double stepX = 0.5;
    TutorialMotion motion = TutorialMotion::bob;
};

TutorialStage tutorialStage(int score);

// The pointing hints stay while the score is low.
inline bool areTutorialHintsShown(int score) { return score < 17; }

// A turn that times out costs a point only when more than one emoji was left.
inline int tutorialTimeoutPenalty(int emojiLeft) { return emojiLeft > 1 ? 1 : 0; }

inline bool isTutorialEmoji(int emojiNumber) {
    return emojiNumber >= tutorialLowestEmoji && emojiNumber <= tutorialHighestEmoji;
}

}  // namespace game
