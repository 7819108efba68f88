/*
 * Decides what a counted game reports to the game service and sends it. The choice is kept apart
 * from the sending: leaderboardScores and achievementCalls return plain lists, and
 * submitLeaderboardScores and reportAchievements walk them and call the service. The record passed
 * in must already hold this game's statistics, since the totals, averages and game count are read
 * from it.
 */
#include "game/play/GameServiceReports.h"

#include "game/play/GameServiceIds.h"

namespace game {

std::vector<LeaderboardScore> leaderboardScores(const GameRecord& record) {
    std::vector<LeaderboardScore> scores;
    const int best = record.get(keys::inGameAnalyticsHighestScore);
    // The bounds are strict: a best score of 120 is held back and 121 is sent.
    if (best > 120) scores.push_back({Leaderboard::bestScore, static_cast<double>(best)});
    const int totalSaved = record.get(keys::inGameAnalyticsTotalEmojiSaved);
    if (totalSaved > 100) scores.push_back({Leaderboard::totalEmojiSaved, static_cast<double>(totalSaved)});
    const int bestSaved = record.get(keys::inGameAnalyticsHighestEmojiSaved);
    if (bestSaved > 20) scores.push_back({Leaderboard::bestEmojiSaved, static_cast<double>(bestSaved)});
    const double reaction = record.get(keys::inGameAnalyticsAverageReactionTime);
    // Both ends are excluded, so the 0 of a record without a reaction time is not sent either.
    if (reaction > 500.0 && reaction < 1500.0) scores.push_back({Leaderboard::averageReactionTime, reaction});
    // Averages wait for five games. With five games, a total score of 650 gives 130 and is sent,
    // while 600 gives exactly 120 and is not.
    if (record.get(keys::inGameAnalyticsTotalGamePlayed) >= 5) {
        const GameAverages averages = gameAverages(record);
        if (averages.emojiSavedPerGame > 20.0)
            scores.push_back({Leaderboard::averageEmojiSaved, averages.emojiSavedPerGame});
        if (averages.scorePerGame > 120.0) scores.push_back({Leaderboard::averageScore, averages.scorePerGame});
    }
    return scores;
}

namespace {

// Some tests read the record, which spans all games, and others only this game's result. The row's
// bound matters only to the first two tests.
bool passes(const AchievementRow& row, const PlayScreenConfig& config, const GameRecord& record,
            const GameResult& result) {
    switch (row.test) {
    // The count includes this game, so a bound of 2 passes for the first counted game alone.
    case AchievementTest::gamesPlayedBelow: return record.get(keys::inGameAnalyticsTotalGamePlayed) < row.bound;
    case AchievementTest::levelAtLeast: return result.levelNumber >= row.bound;
    // saveGameStatistics sets this flag and does not clear it, so the row passes again for later
    // counted games, whether or not they complete the arena.
    case AchievementTest::completed: return record.get(config.completionFlagKey);
    case AchievementTest::emojiSaved: return result.emojiSavedNumber > 0;
    case AchievementTest::emojiSavedAndGemsEarned:
        return result.emojiSavedNumber > 0 && result.currentPlayGemNumberEarned > 0;
    }
    return false;
}

int stepsOf(AchievementSteps steps, const GameResult& result) {
    switch (steps) {
    case AchievementSteps::one: return 1;
    case AchievementSteps::emojiSaved: return result.emojiSavedNumber;
    case AchievementSteps::gemsEarned: return result.currentPlayGemNumberEarned;
    // An unlock has no steps; the 0 it gets is not read, because achievementCalls marks the call
    // as an unlock.
    case AchievementSteps::none: break;
    }
    return 0;
}

}  // namespace

std::vector<AchievementCall> achievementCalls(const PlayScreenConfig& config, const GameRecord& record,
                                              const GameResult& result) {
    std::vector<AchievementCall> calls;
    // Rows are tested independently, so one game can yield several calls. Pairing gemsEarned steps
    // with the test that requires gems avoids an increment by 0.
    for (const AchievementRow& row : config.achievements)
        if (passes(row, config, record, result))
            calls.push_back({row.achievement, row.steps == AchievementSteps::none, stepsOf(row.steps, result)});
    return calls;
}

void submitLeaderboardScores(engine::GameService& service, const GameRecord& record) {
    for (const LeaderboardScore& entry : leaderboardScores(record))
        service.submitScore(leaderboardId(entry.board), entry.score);
}

void reportAchievements(engine::GameService& service, const PlayScreenConfig& config, const GameRecord& record,
                        const GameResult& result) {
    for (const AchievementCall& call : achievementCalls(config, record, result)) {
        // An unlock passes just the identifier; the steps go along only with an increment.
        if (call.isUnlock)
            service.unlockAchievement(std::string(call.achievement.id));
        else
            service.incrementAchievement(std::string(call.achievement.id), call.steps);
    }
}

}  // namespace game
