/*
 * Picks a turn's board by its score: two bobbing emoji up to 19, three swaying ones from 20 on.
 */
#include "game/screens/TutorialRules.h"

namespace game {

namespace {
constexpr int secondStageScore = 20;
constexpr TutorialStage firstStage{1, 2, 0.25, 0.5, TutorialMotion::bob};
constexpr TutorialStage secondStage{2, 3, 0.2, 0.3, TutorialMotion::sway};
}  // namespace

TutorialStage tutorialStage(int score) { return score < secondStageScore ? firstStage : secondStage; }

}  // namespace game
