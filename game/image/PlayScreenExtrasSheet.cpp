/*
 * Stores two frames, one whole and one trimmed, as constants and returns a base descriptor or the
 * twin built from it.
 */
#include "game/image/PlayScreenExtrasSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

constexpr std::array<engine::SheetFrame, 2> frames{{
    {.x = 2, .y = 2, .width = 110, .height = 110},
    {.x = 2, .y = 114, .width = 316, .height = 334, .trimmed = true, .sourceX = 12, .sourceY = 3, .sourceWidth = 340, .sourceHeight = 340},
}};

constexpr std::array<engine::FrameName, 2> frameIndex{{
    {"lifeGem", 1},
    {"magnifying glass", 2},
}};

constexpr auto twinFrames = doubledFrames(frames);
// The size leaves no border past the second frame: 2 + 316 = 318 across and 114 + 334 = 448 down,
// so a larger frame there needs a larger sheet.
constexpr engine::SheetInfo info{"playScreenExtras", {frames, 318, 448}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("playScreenExtras@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& playScreenExtrasSheet() { return info; }
const engine::SheetInfo& playScreenExtrasSheet2x() { return twin; }

}  // namespace game
