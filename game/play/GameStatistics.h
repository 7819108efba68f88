#pragma once

#include "game/play/PlayScreenConfig.h"
#include "game/record/GameRecord.h"

namespace game {

// What a finished game hands to the statistics.
struct GameResult {
    int score = 0;
    int currentHighestScore = 0;  // the best score read when the screen was created
    int emojiSavedNumber = 0;
    int levelNumber = 1;
    bool gameCompleted = false;
    double averageReactionTimeTotal = 0.0;
    int currentPlayGemNumberEarned = 0;
};

// The nine writes of a counted game; the caller saves the record.
void saveGameStatistics(GameRecord& record, const GameResult& result, const PlayScreenConfig& config);

struct GameAverages {
    double scorePerGame = 0.0;
    double emojiSavedPerGame = 0.0;
};

GameAverages gameAverages(const GameRecord& record);

}  // namespace game
