#include "game/play/GameStatistics.h"

#include <algorithm>

namespace game {

void saveGameStatistics(GameRecord& record, const GameResult& result, const PlayScreenConfig& config) {
    // The stored best can only have grown since the screen was created (a
    // cloud copy), so a better score never lowers it.
    if (result.score > result.currentHighestScore && result.score > record.get(keys::inGameAnalyticsHighestScore))
        record.set(keys::inGameAnalyticsHighestScore, result.score);
    if (result.emojiSavedNumber > record.get(keys::inGameAnalyticsHighestEmojiSaved))
        record.set(keys::inGameAnalyticsHighestEmojiSaved, result.emojiSavedNumber);
    if (config.maxLevelKey && result.levelNumber > record.get(*config.maxLevelKey))
        record.set(*config.maxLevelKey, result.levelNumber);
    if (result.gameCompleted && !record.get(config.completionFlagKey)) record.set(config.completionFlagKey, true);
    record.set(keys::inGameAnalyticsTotalScore, record.get(keys::inGameAnalyticsTotalScore) + result.score);
    record.set(keys::inGameAnalyticsTotalEmojiSaved,
               record.get(keys::inGameAnalyticsTotalEmojiSaved) + result.emojiSavedNumber);
    record.set(keys::inGameAnalyticsTotalGamePlayed, record.get(keys::inGameAnalyticsTotalGamePlayed) + 1);
    // The balance as stored now plus what this game earned: gemNumber itself
    // unless something (a rewarded video) changed the balance since create.
    record.set(keys::inGameAnalyticsTotalLifeGems,
               record.get(keys::inGameAnalyticsTotalLifeGems) + result.currentPlayGemNumberEarned);
    record.set(keys::inGameAnalyticsAverageReactionTime, result.averageReactionTimeTotal);
}

GameAverages gameAverages(const GameRecord& record) {
    const double games = std::max(record.get(keys::inGameAnalyticsTotalGamePlayed), 1);
    return {record.get(keys::inGameAnalyticsTotalScore) / games,
            record.get(keys::inGameAnalyticsTotalEmojiSaved) / games};
}

}  // namespace game
