/*
 * Holds fourteen frames in two size classes as compile-time tables, and derives the twin
 * descriptor from the base one. A name leads to a number, and the number to a row of frames, so
 * the two tables must keep the same order. Both descriptors are constants, and the accessors
 * return references to them without any setup.
 */
#include "game/image/ScoreboardButtonSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// Frames 1 to 7 and 14 have an untrimmed size of 41 by 41, frames 8 to 13 one of 130 by 130. The
// drawn sizes vary, but the source offsets keep each picture centred: frame 8 has 22 + 86 + 22 =
// 130 across, frame 9 has 14 + 102 + 14 = 130.
constexpr std::array<engine::SheetFrame, 14> frames{{
    {.x = 344, .y = 104, .width = 39, .height = 41, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 41, .sourceHeight = 41},
    {.x = 258, .y = 104, .width = 41, .height = 41},
    {.x = 258, .y = 147, .width = 41, .height = 41},
    {.x = 385, .y = 104, .width = 39, .height = 41, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 41, .sourceHeight = 41},
    {.x = 301, .y = 104, .width = 41, .height = 41},
    {.x = 344, .y = 147, .width = 29, .height = 41, .trimmed = true, .sourceX = 6, .sourceY = 0, .sourceWidth = 41, .sourceHeight = 41},
    {.x = 375, .y = 147, .width = 29, .height = 41, .trimmed = true, .sourceX = 6, .sourceY = 0, .sourceWidth = 41, .sourceHeight = 41},
    {.x = 106, .y = 2, .width = 86, .height = 126, .trimmed = true, .sourceX = 22, .sourceY = 2, .sourceWidth = 130, .sourceHeight = 130},
    {.x = 2, .y = 2, .width = 102, .height = 128, .trimmed = true, .sourceX = 14, .sourceY = 1, .sourceWidth = 130, .sourceHeight = 130},
    {.x = 2, .y = 132, .width = 126, .height = 90, .trimmed = true, .sourceX = 2, .sourceY = 20, .sourceWidth = 130, .sourceHeight = 130},
    {.x = 130, .y = 130, .width = 126, .height = 90, .trimmed = true, .sourceX = 2, .sourceY = 20, .sourceWidth = 130, .sourceHeight = 130},
    {.x = 326, .y = 2, .width = 124, .height = 100, .trimmed = true, .sourceX = 3, .sourceY = 15, .sourceWidth = 130, .sourceHeight = 130},
    {.x = 194, .y = 2, .width = 130, .height = 100, .trimmed = true, .sourceX = 0, .sourceY = 15, .sourceWidth = 130, .sourceHeight = 130},
    {.x = 301, .y = 147, .width = 41, .height = 41},
}};

// Numbers follow the rows, not the place in the image: achievementsOver is 9, yet its rectangle is
// the one in the top left corner, at 2, 2.
constexpr std::array<engine::FrameName, 14> frameIndex{{
    {"1f44f", 1},
    {"1f60e", 2},
    {"1f64c", 3},
    {"1f596", 4},
    {"1f917", 5},
    {"1f918", 6},
    {"270c", 7},
    {"achievementsDef", 8},
    {"achievementsOver", 9},
    {"gpgsLoggedIn", 10},
    {"gpgsLoggedOut", 11},
    {"leaderboardsDef", 12},
    {"leaderboardsOver", 13},
    {"lifeGem", 14},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"scoreboardButton", {frames, 454, 229}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("scoreboardButton@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& scoreboardButtonSheet() { return info; }
const engine::SheetInfo& scoreboardButtonSheet2x() { return twin; }

}  // namespace game
