#pragma once

#include "engine/display/Color.h"
#include "game/record/GameRecordKeys.h"

#include <array>
#include <string_view>

namespace game {

class BoardDealer;

// The saved-record keys that keep a full arena's last game between visits.
// A null bonus flag key means the arena has fewer time bonuses.
struct ResumeKeys {
    RecordKey<int> timeLeft;
    std::array<const RecordKey<bool>*, 2> timeBonusAdded;
    RecordKey<int> lastLevel;
    RecordKey<int> lastScore;
    RecordKey<int> lastTableSize;  // the number of emoji left on the board
};

// One play screen made out of the play engine. Level thresholds, progress
// widths and time bonuses belong to the arena's dealer, which also owns the
// layouts.
struct PlayScreenConfig {
    std::string_view sceneName;
    char arena = 'A';
    int totalLevels = 1;
    int startingSeconds = 30;
    int pointsPerTap = 5;
    const ResumeKeys* resumeKeys = nullptr;  // null: every start is fresh
    RecordKey<bool> completionFlagKey;
    const RecordKey<int>* maxLevelKey = nullptr;
    bool reportsToGameService = false;
    bool firstTimeHint = false;
    // The record is saved at removal even when the game is not counted, so
    // a single correct tap keeps its emoji counter.
    bool savesUncountedGames = false;
    engine::Color discColorNight;
    engine::Color discColorDay;
    double starScale = 0.32;
    double starDriftTime = 5000.0;
    const BoardDealer* dealer = nullptr;
};

}  // namespace game
