#include "game/play/arenaB/ArenaBRules.h"
#include "game/SceneNames.h"

#include <array>

namespace game {
namespace {

using enum ProgressMeasure;

// Each threshold is one full board of the level it closes: 6 points a tap.
constexpr std::array<int, 14> bChanges{60, 132, 210, 306, 372, 444, 558, 606, 750, 792, 858, 900, 990, 1074};

// 0.02 content widths a level from level 2 on.
constexpr std::array<ProgressWidth, 15> bWidths{{
    {unchanged, 0.0},     {contentWidth, 0.04}, {contentWidth, 0.06}, {contentWidth, 0.08}, {contentWidth, 0.1},
    {contentWidth, 0.12}, {contentWidth, 0.14}, {contentWidth, 0.16}, {contentWidth, 0.18}, {contentWidth, 0.2},
    {contentWidth, 0.22}, {contentWidth, 0.24}, {contentWidth, 0.26}, {contentWidth, 0.28}, {contentWidth, 0.3},
}};

constexpr std::array<TimeBonus, 1> bBonuses{{{7, 160}}};
constexpr std::array<int, 2> bStarLevels{1, 7};

// The short games play layouts 1 to 5 and 6 to 10 with the same band widths,
// and move the stars where those layouts do: on layout 1 and on layout 7.
constexpr std::array<int, 5> b1Changes{60, 132, 210, 306, 372};
constexpr std::array<int, 5> b2Changes{72, 186, 234, 378, 420};
constexpr std::array<int, 1> b1StarLevels{1};
constexpr std::array<int, 1> b2StarLevels{2};

}  // namespace

constinit const ScoreBandRules playScreenBRules{.firstLayout = 1,
                                                .levelChanges = bChanges,
                                                .progressWidths = bWidths,
                                                .timeBonuses = bBonuses,
                                                .starLevels = bStarLevels,
                                                .starsOnReviveBoards = true};
// A deal past the last threshold lays no board, so it logs no "level_up".
constinit const ScoreBandRules playScreenB1Rules{.firstLayout = 1,
                                                 .levelChanges = b1Changes,
                                                 .progressWidths = fiveLevelProgressWidths,
                                                 .starLevels = b1StarLevels,
                                                 .starsOnReviveBoards = true,
                                                 .reportsEmptyDeals = false};
constinit const ScoreBandRules playScreenB2Rules{.firstLayout = 6,
                                                 .levelChanges = b2Changes,
                                                 .progressWidths = fiveLevelProgressWidths,
                                                 .starLevels = b2StarLevels,
                                                 .starsOnReviveBoards = true,
                                                 .reportsEmptyDeals = false};

}  // namespace game
