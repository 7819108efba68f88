#include "game/play/GameStatistics.h"

#include "engine/core/Saturating.h"

#include <algorithm>

namespace game {

namespace {
void addTo(GameRecord& record, const RecordKey<int>& key, int amount) {
    record.set(key, engine::saturatingAdd(record.get(key), amount));
}
}  // namespace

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
    // Totals stop at int's largest value: a record can already hold it.
    addTo(record, keys::inGameAnalyticsTotalScore, result.score);
    addTo(record, keys::inGameAnalyticsTotalEmojiSaved, result.emojiSavedNumber);
    addTo(record, keys::inGameAnalyticsTotalGamePlayed, 1);
    // The balance as stored now plus what this game earned: gemNumber itself
    // unless something (a rewarded video) changed the balance since create.
    addTo(record, keys::inGameAnalyticsTotalLifeGems, result.currentPlayGemNumberEarned);
    record.set(keys::inGameAnalyticsAverageReactionTime, result.averageReactionTimeTotal);
}

GameAverages gameAverages(const GameRecord& record) {
    const double games = std::max(record.get(keys::inGameAnalyticsTotalGamePlayed), 1);
    return {record.get(keys::inGameAnalyticsTotalScore) / games,
            record.get(keys::inGameAnalyticsTotalEmojiSaved) / games};
}

}  // namespace game
