/*
 * Builds a one-frame sheet at compile time and hands out references to two constants, the second
 * derived from the first, so both stay valid for the whole program.
 */
#include "game/image/CongratScreenSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// Trimming took 4 pixels left and right and 8 above and below: 4 + 192 + 4 = 200 and 8 + 184 + 8 =
// 200.
constexpr std::array<engine::SheetFrame, 1> frames{{
    {.x = 2, .y = 2, .width = 192, .height = 184, .trimmed = true, .sourceX = 4, .sourceY = 8, .sourceWidth = 200, .sourceHeight = 200},
}};

constexpr std::array<engine::FrameName, 1> frameIndex{{
    {"1f389", 1},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"congratScreen", {frames, 198, 190}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("congratScreen@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& congratScreenSheet() { return info; }
const engine::SheetInfo& congratScreenSheet2x() { return twin; }

}  // namespace game
