#pragma once

#include "engine/services/GameService.h"
#include "game/play/Achievements.h"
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

// When a row of an arena's achievement table makes its call; bound is the
// number the test compares with.
enum class AchievementTest {
    gamesPlayedBelow,         // the reloaded record's count, this game included
    levelAtLeast,             // the level the game ended on
    completed,                // the reloaded record's completion flag of the screen
    emojiSaved,               // above 0 in this game
    emojiSavedAndGemsEarned,  // both above 0 in this game
};

// What the call adds; none makes it an unlock.
enum class AchievementSteps { none, one, emojiSaved, gemsEarned };

struct AchievementRow {
    AchievementTest test;
    int bound;
    AchievementSteps steps;
    Achievement achievement;
};

struct AchievementCall {
    Achievement achievement;
    bool isUnlock = false;  // else an increment by steps
    int steps = 0;
};

// The achievements a counted game of the screen reports, in table order.
std::vector<AchievementCall> achievementCalls(const PlayScreenConfig& config, const GameRecord& record,
                                              const GameResult& result);

void submitLeaderboardScores(engine::GameService& service, const GameRecord& record);
void reportAchievements(engine::GameService& service, const PlayScreenConfig& config, const GameRecord& record,
                        const GameResult& result);

}  // namespace game
