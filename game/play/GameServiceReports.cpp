#include "game/play/GameServiceReports.h"

#include "game/play/GameServiceIds.h"

namespace game {

std::vector<LeaderboardScore> leaderboardScores(const GameRecord& record) {
    std::vector<LeaderboardScore> scores;
    const int best = record.get(keys::inGameAnalyticsHighestScore);
    if (best > 120) scores.push_back({Leaderboard::bestScore, static_cast<double>(best)});
    const int totalSaved = record.get(keys::inGameAnalyticsTotalEmojiSaved);
    if (totalSaved > 100) scores.push_back({Leaderboard::totalEmojiSaved, static_cast<double>(totalSaved)});
    const int bestSaved = record.get(keys::inGameAnalyticsHighestEmojiSaved);
    if (bestSaved > 20) scores.push_back({Leaderboard::bestEmojiSaved, static_cast<double>(bestSaved)});
    const double reaction = record.get(keys::inGameAnalyticsAverageReactionTime);
    if (reaction > 500.0 && reaction < 1500.0) scores.push_back({Leaderboard::averageReactionTime, reaction});
    if (record.get(keys::inGameAnalyticsTotalGamePlayed) >= 5) {
        const GameAverages averages = gameAverages(record);
        if (averages.emojiSavedPerGame > 20.0)
            scores.push_back({Leaderboard::averageEmojiSaved, averages.emojiSavedPerGame});
        if (averages.scorePerGame > 120.0) scores.push_back({Leaderboard::averageScore, averages.scorePerGame});
    }
    return scores;
}

namespace {

std::vector<AchievementCall> arenaAAchievements(const GameRecord& record, const GameResult& result) {
    using enum Achievement;
    std::vector<AchievementCall> calls;
    auto increment = [&calls](Achievement achievement, int steps) { calls.push_back({achievement, false, steps}); };
    const int played = record.get(keys::inGameAnalyticsTotalGamePlayed);
    if (played < 12) increment(gamesPlayedFirst, 1);
    if (played < 52) increment(gamesPlayedSecond, 1);
    if (result.levelNumber >= 5) increment(levelFiveReached, 1);
    if (result.levelNumber >= 7) increment(levelSevenReached, 1);
    if (result.levelNumber >= 11) increment(levelElevenReached, 1);
    if (result.levelNumber >= 14) increment(levelFourteenReached, 1);
    if (record.get(keys::inGameAnalyticsGameCompletedA)) calls.push_back({arenaACompleted, true, 0});
    if (result.emojiSavedNumber > 0) {
        for (Achievement saved : {emojiSavedFirst, emojiSavedSecond, emojiSavedThird, emojiSavedFourth})
            increment(saved, result.emojiSavedNumber);
        if (result.currentPlayGemNumberEarned > 0) {
            for (Achievement gems : {lifeGemsFirst, lifeGemsSecond, lifeGemsThird, lifeGemsFourth, lifeGemsFifth})
                increment(gems, result.currentPlayGemNumberEarned);
        }
    }
    return calls;
}

}  // namespace

std::vector<AchievementCall> achievementCalls(char arena, const GameRecord& record, const GameResult& result) {
    if (arena == 'A') return arenaAAchievements(record, result);
    return {};
}

void submitLeaderboardScores(engine::GameService& service, const GameRecord& record) {
    for (const LeaderboardScore& entry : leaderboardScores(record))
        service.submitScore(leaderboardId(entry.board), entry.score);
}

void reportAchievements(engine::GameService& service, char arena, const GameRecord& record, const GameResult& result) {
    for (const AchievementCall& call : achievementCalls(arena, record, result)) {
        if (call.isUnlock)
            service.unlockAchievement(achievementId(call.achievement));
        else
            service.incrementAchievement(achievementId(call.achievement), call.steps);
    }
}

}  // namespace game
