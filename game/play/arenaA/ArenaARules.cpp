/*
 * Sets the thresholds, progress widths and bonuses of the four arena A play screens, each a run of
 * consecutive layouts. The rules hold spans, not copies, so the arrays they point to must have
 * static storage, as the constants here do.
 */
#include "game/play/arenaA/ArenaARules.h"
#include "game/SceneNames.h"

#include <array>

namespace game {
namespace {

using enum ProgressMeasure;

// 18 thresholds for 19 levels: a score of 855 or more stays on level 19, so this screen has no
// empty deals.
constexpr std::array<int, 18> aChanges{10,  20,  35,  55,  80,  110, 145, 185, 230,
                                       285, 340, 400, 470, 540, 610, 685, 760, 855};

// 0.3 x level / 19 to three places; visible width for levels 2 and 3.
constexpr std::array<ProgressWidth, 19> aWidths{{
    {unchanged, 0.0},      {visibleWidth, 0.032}, {visibleWidth, 0.047}, {contentWidth, 0.063}, {contentWidth, 0.079},
    {contentWidth, 0.095}, {contentWidth, 0.111}, {contentWidth, 0.126}, {contentWidth, 0.142}, {contentWidth, 0.158},
    {contentWidth, 0.174}, {contentWidth, 0.189}, {contentWidth, 0.205}, {contentWidth, 0.221}, {contentWidth, 0.237},
    {contentWidth, 0.253}, {contentWidth, 0.268}, {contentWidth, 0.284}, {contentWidth, 0.3},
}};

// Each pair is a level and its seconds: 70 on level 7, 160 on level 12.
constexpr std::array<TimeBonus, 2> aBonuses{{{7, 70}, {12, 160}}};
// Each bonus level's normal boards also move the stars.
constexpr std::array<int, 2> aStarLevels{7, 12};

// As many thresholds as levels, so a score of 110 gives level 7 of 6 and ends the game's boards.
constexpr std::array<int, 6> a1Changes{10, 20, 35, 55, 80, 110};
constexpr std::array<ProgressWidth, 6> a1Widths{{
    {unchanged, 0.0},
    {visibleWidth, 0.06},
    {visibleWidth, 0.12},
    {contentWidth, 0.18},
    {contentWidth, 0.24},
    {contentWidth, 0.3},
}};

// Five thresholds for five levels: 230 here, and 345 in the next row, lead past the last level.
constexpr std::array<int, 5> a2Changes{35, 75, 120, 175, 230};
constexpr std::array<int, 5> a3Changes{60, 130, 200, 270, 345};

}  // namespace

constinit const ScoreBandRules playScreenARules{.firstLayout = 1,
                                                .levelChanges = aChanges,
                                                .progressWidths = aWidths,
                                                .timeBonuses = aBonuses,
                                                .starLevels = aStarLevels};
// Plays layouts 1..6, none of which has a revive variant, so a revive here gets a normal board.
constinit const ScoreBandRules playScreenA1Rules{.firstLayout = 1, .levelChanges = a1Changes, .progressWidths = a1Widths};
// Plays layouts 7..11: a score of 75 reaches level 3 and so layout 9. With no bonuses or star
// levels given, those lists stay empty.
constinit const ScoreBandRules playScreenA2Rules{
    .firstLayout = 7, .levelChanges = a2Changes, .progressWidths = fiveLevelProgressWidths};
// Plays layouts 12..16.
constinit const ScoreBandRules playScreenA3Rules{
    .firstLayout = 12, .levelChanges = a3Changes, .progressWidths = fiveLevelProgressWidths};

}  // namespace game
