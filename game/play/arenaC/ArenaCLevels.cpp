/*
 * Decides which arena C board comes next and how far the progress bar has come, from the constant
 * level tables of the full and short game.
 */
#include "game/play/arenaC/ArenaCLevels.h"

#include "game/play/arenaC/ArenaCGrid.h"

#include <algorithm>
#include <array>

namespace game::arenaC {
namespace {

// About L / 9 of the bar's background from level 2 on; the last level fills it.
constexpr std::array<double, 8> fullGameProgress{0.0666, 0.0999, 0.1332, 0.1665, 0.1998, 0.2331, 0.2664, 0.3};
constexpr std::array<double, 2> shortGameProgress{0.15, 0.3};

}  // namespace

// Each game has one factor fewer than levels, as level 1 has none: 9 levels take 8.
const ArenaCLevels playScreenCLevels{.totalLevels = 9, .progressFactors = fullGameProgress};
const ArenaCLevels playScreenC1Levels{.totalLevels = 3, .progressFactors = shortGameProgress};

std::optional<BoardDeal> nextBoard(const ArenaCLevels& levels, int levelNumber, bool useSavedState,
                                   int savedEmojiCount) {
    // With 7 emoji saved on level 4 the deal is level 4 with table size 8; with 1 saved it is
    // level 5 with 26. Checking this before the last-level test keeps a saved final board.
    if (useSavedState && savedEmojiCount > 1)
        return BoardDeal{levelNumber, std::min(savedEmojiCount, cellCount) + 1, true};
    if (levelNumber >= levels.totalLevels) return std::nullopt;
    return BoardDeal{std::max(levelNumber, 0) + 1, fullTableSize, false};
}

std::optional<double> progressFactor(const ArenaCLevels& levels, int level) {
    const int index = level - 2;
    if (index < 0 || index >= static_cast<int>(levels.progressFactors.size())) return std::nullopt;
    return levels.progressFactors[static_cast<std::size_t>(index)];
}

}  // namespace game::arenaC
