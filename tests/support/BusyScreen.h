#pragma once

#include "engine/app/Engine.h"
#include "engine/store/JsonStore.h"
#include "game/play/PlayEngine.h"
#include "game/play/PlayScreenConfig.h"
#include "game/context/GameContext.h"

#include <filesystem>

namespace testing_support {

// Where a screen is at its busiest: a full arena continues a saved game of
// 25 emoji at that score and level; the tutorial starts at that score.
struct BusyEntry {
    const game::PlayScreenConfig* arena;  // null: the tutorial
    int score;
    int level;
};

// Arena A's level 19, arena B's pulsing grid of level 9 and arena C's last
// grid, each with 25 emoji, and the tutorial's second stage with three (its
// score high enough that timed-out turns keep it there for minutes).
extern const BusyEntry busiestA;
extern const BusyEntry busiestB;
extern const BusyEntry busiestC;
extern const BusyEntry tutorialStageTwo;

// A screen entered the way the menu enters it, with every scene of the game
// registered, and settled (by default for two seconds: drop-ins done, the
// dial's emitter full). Shared by the frame benchmarks and the same-picture
// test.
struct BusyScreen {
    static constexpr double settledMs = 2000.0;

    BusyScreen(engine::Backend& backend, const BusyEntry& entry, double settleMs = settledMs);
    ~BusyScreen();
    BusyScreen(const BusyScreen&) = delete;
    BusyScreen& operator=(const BusyScreen&) = delete;

    // Null for the tutorial.
    const game::PlayEngine* playEngine() const;

    const BusyEntry& entry;
    engine::Engine engine;
    std::filesystem::path folder;
    engine::JsonStore store;
    game::GlobalData globalData;
    game::GameContext context;
};

}  // namespace testing_support
