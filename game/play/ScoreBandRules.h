#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/play/EmojiPlacement.h"

namespace game {

// What a level's progress width is a fraction of; unchanged leaves the bar
// as it is (level 1 of every arena A and B screen).
enum class ProgressMeasure { unchanged, visibleWidth, contentWidth };

struct ProgressWidth {
    ProgressMeasure measure;
    double fraction;
};

// Seconds added, once per game, by a normal board of the level dealt while
// the countdown runs.
struct TimeBonus {
    int level;
    int seconds;
};

// The per-screen values of a play screen whose score picks its level: which
// run of its arena's layouts it plays and how the score maps onto them.
struct ScoreBandRules {
    int firstLayout;  // level 1's; each level plays the next layout
    std::span<const int> levelChanges;  // ascending score thresholds
    std::span<const ProgressWidth> progressWidths;  // one per level, level 1 first
    std::span<const TimeBonus> timeBonuses{};
    std::span<const int> starLevels{};  // levels whose boards move the stars
    bool starsOnReviveBoards = false;
    // Whether a deal past the last threshold, which lays no board, still
    // logs "level_up".
    bool reportsEmptyDeals = true;

    int totalLevels() const { return static_cast<int>(progressWidths.size()); }
};

// The short games of five levels: 0.075 content widths a level from level 2.
inline constexpr std::array<ProgressWidth, 5> fiveLevelProgressWidths{{
    {ProgressMeasure::unchanged, 0.0},
    {ProgressMeasure::contentWidth, 0.075},
    {ProgressMeasure::contentWidth, 0.15},
    {ProgressMeasure::contentWidth, 0.225},
    {ProgressMeasure::contentWidth, 0.3},
}};

// 1 + the number of thresholds at or below score. In the short games a score
// at or above the last threshold gives totalLevels + 1: no level applies.
int levelForScore(std::span<const int> thresholds, int score);

// The width the progress bar grows to on level, in content units; none when
// the level leaves the bar alone or lies outside 1..totalLevels.
std::optional<double> progressWidthFor(const ScoreBandRules& rules, int level, const LayoutArea& area);

}  // namespace game
