/*
 * Lays out six equal squares as constants, with a base descriptor and a twin computed from the
 * same rows. The rows and the name table are tied together only by position.
 */
#include "game/image/OverlayButtonsSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// The frames form a grid with a step of 223 + 2 = 225: each button has a column, its Def frame at
// y 2 and its Over frame at y 227. Frame 4 is thus the second column's lower cell, at 227, 227.
// One pixel was trimmed on each side, 1 + 223 + 1 = 225.
constexpr std::array<engine::SheetFrame, 6> frames{{
    {.x = 2, .y = 2, .width = 223, .height = 223, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 225, .sourceHeight = 225},
    {.x = 2, .y = 227, .width = 223, .height = 223, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 225, .sourceHeight = 225},
    {.x = 227, .y = 2, .width = 223, .height = 223, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 225, .sourceHeight = 225},
    {.x = 227, .y = 227, .width = 223, .height = 223, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 225, .sourceHeight = 225},
    {.x = 452, .y = 2, .width = 223, .height = 223, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 225, .sourceHeight = 225},
    {.x = 452, .y = 227, .width = 223, .height = 223, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 225, .sourceHeight = 225},
}};

constexpr std::array<engine::FrameName, 6> frameIndex{{
    {"cancelButtonDef", 1},
    {"cancelButtonOver", 2},
    {"menuButtonDef", 3},
    {"menuButtonOver", 4},
    {"replayButtonDef", 5},
    {"replayButtonOver", 6},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"overlayButtons", {frames, 683, 456}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("overlayButtons@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& overlayButtonsSheet() { return info; }
const engine::SheetInfo& overlayButtonsSheet2x() { return twin; }

}  // namespace game
