#pragma once

#include "engine/display/Color.h"
#include "game/record/GameRecordKeys.h"

#include <span>
#include <string_view>

namespace game {

class BoardDealer;
struct AchievementRow;
struct MotionTable;

// The saved-record keys that keep a full arena's last game between visits.
struct ResumeKeys {
    RecordKey<int> timeLeft;
    std::span<const RecordKey<bool>> timeBonusAdded;  // one per time bonus, in the dealer's order
    RecordKey<int> lastLevel;
    RecordKey<int> lastScore;
    RecordKey<int> lastTableSize;  // the number of emoji left on the board
};

// One play screen made out of the play engine. Level thresholds, progress
// widths and time bonuses belong to the arena's dealer, which also owns the
// layouts.
struct PlayScreenConfig {
    std::string_view sceneName;
    int totalLevels = 1;
    int startingSeconds = 30;
    int pointsPerTap = 5;
    // The level before a fresh game's first deal, for dealers that raise it
    // with every board.
    int freshLevelNumber = 1;
    const ResumeKeys* resumeKeys = nullptr;  // null: every start is fresh
    RecordKey<bool> completionFlagKey;
    const RecordKey<int>* maxLevelKey = nullptr;
    bool reportsToGameService = false;
    bool firstTimeHint = false;
    // The record is saved at removal even when the game is not counted, so
    // a single correct tap keeps its emoji counter.
    bool savesUncountedGames = false;
    // A revive continues the saved level and board even when the clock ran out.
    bool reviveContinuesSavedGame = false;
    // A target search that finds the last level's board empty completes the game.
    bool completesOnEmptyLastBoard = false;
    // A completed game stays saved as it ended, so every later visit leads
    // to the congratulations until the scoreboard resets the arena.
    bool keepsCompletedGame = false;
    engine::Color discColorNight;
    engine::Color discColorDay;
    double starScale = 0.32;
    double starDriftTime = 5000.0;
    const BoardDealer* dealer = nullptr;
    const MotionTable* motions = nullptr;
    // The calls a counted game sends while signed in, in order.
    std::span<const AchievementRow> achievements;
};

}  // namespace game
