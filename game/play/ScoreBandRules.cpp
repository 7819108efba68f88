/*
 * Maps a score to a level by counting the thresholds it has reached, and a level to the width of
 * its progress bar.
 */
#include "game/play/ScoreBandRules.h"

#include <algorithm>

namespace game {

int levelForScore(std::span<const int> thresholds, int score) {
    // A score equal to a threshold counts as reached: with 10, 20, 35, a score of 20 reaches two
    // and gives level 3.
    const auto reached = std::ranges::count_if(thresholds, [score](int threshold) { return threshold <= score; });
    return 1 + static_cast<int>(reached);
}

std::optional<double> progressWidthFor(const ScoreBandRules& rules, int level, const LayoutArea& area) {
    if (level < 1 || level > static_cast<int>(rules.progressWidths.size())) return std::nullopt;
    const ProgressWidth& width = rules.progressWidths[static_cast<std::size_t>(level - 1)];
    switch (width.measure) {
        case ProgressMeasure::visibleWidth:
            return width.fraction * area.visibleWidth;
        case ProgressMeasure::contentWidth:
            return width.fraction * area.contentWidth;
        // Falls out to the same empty result as a level outside the table.
        case ProgressMeasure::unchanged:
            break;
    }
    return std::nullopt;
}

}  // namespace game
