#pragma once

#include "engine/services/GameService.h"
#include "game/play/GameStatistics.h"

#include <vector>

namespace game {

enum class Leaderboard {
    bestScore,
    totalEmojiSaved,
    bestEmojiSaved,
    averageReactionTime,
    averageEmojiSaved,
    averageScore,
};

struct LeaderboardScore {
    Leaderboard board;
    double score = 0.0;
};

// The boards a counted full-arena game reports, in order, from the record
// its statistics were saved into.
std::vector<LeaderboardScore> leaderboardScores(const GameRecord& record);

enum class Achievement {
    gamesPlayedFirst,
    gamesPlayedSecond,
    levelFiveReached,
    levelSevenReached,
    levelElevenReached,
    levelFourteenReached,
    arenaACompleted,
    emojiSavedFirst,
    emojiSavedSecond,
    emojiSavedThird,
    emojiSavedFourth,
    lifeGemsFirst,
    lifeGemsSecond,
    lifeGemsThird,
    lifeGemsFourth,
    lifeGemsFifth,
};

struct AchievementCall {
    Achievement achievement;
    bool isUnlock = false;  // else an increment by steps
    int steps = 0;
};

// The achievements a counted game of the given arena reports, in order.
std::vector<AchievementCall> achievementCalls(char arena, const GameRecord& record, const GameResult& result);

void submitLeaderboardScores(engine::GameService& service, const GameRecord& record);
void reportAchievements(engine::GameService& service, char arena, const GameRecord& record, const GameResult& result);

}  // namespace game
