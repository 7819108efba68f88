#pragma once

#include <optional>
#include <span>

namespace game::arenaC {

inline constexpr int pointsPerTap = 7;
inline constexpr int lifeGemsPerBoard = 2;
inline constexpr int fullTableSize = 26;  // 25 emoji

// How one arena C screen runs its levels: one board per level, each deal one
// level on.
struct ArenaCLevels {
    int totalLevels;
    // The progress bar's width as a fraction of the content width after
    // dealing level 2, 3 and so on; level 1 leaves the bar alone.
    std::span<const double> progressFactors;
};

extern const ArenaCLevels playScreenCLevels;
extern const ArenaCLevels playScreenC1Levels;

struct BoardDeal {
    int levelNumber = 1;
    int tableSize = fullTableSize;
    bool consumesSavedState = false;
};

// The next board, or none past the last level. A continued game's saved board
// comes first and keeps its level, the last level included, so a game left
// on its last board gets that board back; a saved count of 0 or 1 means that
// board was played out and the next level follows.
std::optional<BoardDeal> nextBoard(const ArenaCLevels& levels, int levelNumber, bool useSavedState,
                                   int savedEmojiCount);

// The bar's fraction after dealing level; none when the bar stays as it is.
std::optional<double> progressFactor(const ArenaCLevels& levels, int level);

}  // namespace game::arenaC
