/*
 * Keeps seven frames of mixed sizes in constant tables, from which the base descriptor and its
 * twin are both made. Callers get references to those constants, so repeated calls yield the same
 * object.
 */
#include "game/image/GameOverScreenSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// The revive frames differ in drawn size but are both centred in a 240 square: 2 + 236 + 2 and 6 +
// 228 + 6 across, 25 + 190 + 25 and 24 + 192 + 24 down.
constexpr std::array<engine::SheetFrame, 7> frames{{
    {.x = 2, .y = 2, .width = 80, .height = 80},
    {.x = 2, .y = 84, .width = 63, .height = 63},
    {.x = 2, .y = 149, .width = 396, .height = 118, .trimmed = true, .sourceX = 2, .sourceY = 5, .sourceWidth = 400, .sourceHeight = 129},
    {.x = 2, .y = 269, .width = 236, .height = 190, .trimmed = true, .sourceX = 2, .sourceY = 25, .sourceWidth = 240, .sourceHeight = 240},
    {.x = 240, .y = 269, .width = 228, .height = 192, .trimmed = true, .sourceX = 6, .sourceY = 24, .sourceWidth = 240, .sourceHeight = 240},
    {.x = 84, .y = 2, .width = 145, .height = 145},
    {.x = 231, .y = 2, .width = 145, .height = 145},
}};

// The name lifeGem also occurs in playScreenExtras and scoreboardButton with other sizes, so a
// frame name identifies a picture only together with its sheet.
constexpr std::array<engine::FrameName, 7> frameIndex{{
    {"1f917", 1},
    {"lifeGem", 2},
    {"oops", 3},
    {"reviveDef", 4},
    {"reviveOver", 5},
    {"shareButtonDef", 6},
    {"shareButtonOver", 7},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"gameOverScreen", {frames, 470, 465}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("gameOverScreen@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& gameOverScreenSheet() { return info; }
const engine::SheetInfo& gameOverScreenSheet2x() { return twin; }

}  // namespace game
