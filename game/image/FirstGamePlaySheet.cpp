/*
 * Sets out two frames, one above the other, as constants and gives access to the base descriptor
 * and to the twin derived from it.
 */
#include "game/image/FirstGamePlaySheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// Both are trimmed evenly per axis. The second has 5 + 255 + 5 = 265 across and 4 + 257 + 4 = 265
// down, so its middle is that of the untrimmed square.
constexpr std::array<engine::SheetFrame, 2> frames{{
    {.x = 2, .y = 2, .width = 150, .height = 150, .trimmed = true, .sourceX = 5, .sourceY = 5, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 2, .y = 154, .width = 255, .height = 257, .trimmed = true, .sourceX = 5, .sourceY = 4, .sourceWidth = 265, .sourceHeight = 265},
}};

constexpr std::array<engine::FrameName, 2> frameIndex{{
    {"handEmoji", 1},
    {"target circle", 2},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"firstGamePlay", {frames, 261, 417}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("firstGamePlay@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& firstGamePlaySheet() { return info; }
const engine::SheetInfo& firstGamePlaySheet2x() { return twin; }

}  // namespace game
