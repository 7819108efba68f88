#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/play/EmojiSlot.h"

namespace game {

// What a level's progress width is a fraction of; unchanged leaves the bar
// as it is (level 1 of every arena A screen).
enum class ProgressMeasure { unchanged, visibleWidth, contentWidth };

struct ProgressWidth {
    ProgressMeasure measure;
    double fraction;
};

// Seconds added, once per game, by a normal board of the level dealt while
// the countdown runs; every normal board of the level also moves the stars.
struct TimeBonus {
    int level;
    int seconds;
};

// The per-screen values of an arena A play screen: which run of layouts it
// plays and how the score maps onto them.
struct ArenaARules {
    std::string_view sceneName;
    int firstLayout;
    int lastLayout;
    int totalLevels;
    int startingSeconds;
    std::span<const int> levelChanges;  // ascending score thresholds
    std::span<const ProgressWidth> progressWidths;  // one per level, level 1 first
    int pointsPerTap;
    std::span<const TimeBonus> timeBonuses;
};

// Constant-initialised, so other constants may refer to them at start-up.
extern const ArenaARules playScreenARules;
extern const ArenaARules playScreenA1Rules;
extern const ArenaARules playScreenA2Rules;
extern const ArenaARules playScreenA3Rules;

// 1 + the number of thresholds at or below score. In the short games a score
// at or above the last threshold gives totalLevels + 1: no level applies.
int levelForScore(std::span<const int> thresholds, int score);

// The width the progress bar grows to on level, in content units; none when
// the level leaves the bar alone or lies outside 1..totalLevels.
std::optional<double> progressWidthFor(const ArenaARules& rules, int level, const LayoutArea& area);

}  // namespace game
