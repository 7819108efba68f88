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

// What every play screen of one arena shares.
struct Arena {
    std::string_view label;  // as the scoreboard shows it, not translated
    int pointsPerTap;
    engine::Color discColorNight;
    engine::Color discColorDay;
    double starScale;
    double starDriftTime;
    const MotionTable* motions;
};

// When the menu opens a screen's button. Before a game has been counted only
// the screens open from the start are; after that a screen opens once the
// one it unlocks after is completed, or at once when it names none.
struct Unlock {
    bool isOpenFromStart = false;
    std::string_view after{};
};

// One play screen made out of the play engine: a row of the play-screen
// table. The dealer owns the levels and, through its catalogue, the layouts.
struct PlayScreenConfig {
    std::string_view sceneName{};
    const Arena* arena = nullptr;
    const BoardDealer* dealer = nullptr;
    int startingSeconds = 30;  // also what the game-over screen's replay hands over
    int menuPlayTimeTo = 30;   // the seconds the menu's play button hands over
    Unlock unlock{};
    RecordKey<bool> completionFlagKey{};
    const ResumeKeys* resumeKeys = nullptr;  // null: every start is fresh
    const RecordKey<int>* maxLevelKey = nullptr;
    // The calls a counted game sends while signed in, in order.
    std::span<const AchievementRow> achievements{};
    bool firstTimeHint = false;
    // The record is saved at removal even when the game is not counted, so
    // a single correct tap keeps its emoji counter.
    bool savesUncountedGames = false;

    bool isFullArena() const { return resumeKeys != nullptr; }
    // A counted game's scores and achievements, while signed in.
    bool reportsToGameService() const { return isFullArena(); }
    int totalLevels() const;
};

}  // namespace game
