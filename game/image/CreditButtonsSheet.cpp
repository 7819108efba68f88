/*
 * Describes two wide and two square frames in constant tables, then derives the twin descriptor
 * from the same rectangles, so an edit to a row reaches both sheets.
 */
#include "game/image/CreditButtonsSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// The wide frames are trimmed only in height, 2 + 91 + 2 = 95, so sourceX is 0 and the width stays
// 380. They are stacked, the second starting at 2 + 91 + 2 = 95, with the squares to their right
// from x 384.
constexpr std::array<engine::SheetFrame, 4> frames{{
    {.x = 2, .y = 2, .width = 380, .height = 91, .trimmed = true, .sourceX = 0, .sourceY = 2, .sourceWidth = 380, .sourceHeight = 95},
    {.x = 2, .y = 95, .width = 380, .height = 91, .trimmed = true, .sourceX = 0, .sourceY = 2, .sourceWidth = 380, .sourceHeight = 95},
    {.x = 384, .y = 2, .width = 160, .height = 160},
    {.x = 546, .y = 2, .width = 160, .height = 160},
}};

constexpr std::array<engine::FrameName, 4> frameIndex{{
    {"artworkLogoDef", 1},
    {"artworkLogoOver", 2},
    {"musicCreditButtonDef", 3},
    {"musicCreditButtonOver", 4},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"creditButtons", {frames, 714, 192}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("creditButtons@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& creditButtonsSheet() { return info; }
const engine::SheetInfo& creditButtonsSheet2x() { return twin; }

}  // namespace game
