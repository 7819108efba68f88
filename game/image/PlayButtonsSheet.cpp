#include "game/image/PlayButtonsSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

constexpr std::array<engine::SheetFrame, 7> frames{{
    {.x = 2, .y = 2, .width = 198, .height = 200, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 200, .sourceHeight = 200},
    {.x = 2, .y = 204, .width = 198, .height = 200, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 200, .sourceHeight = 200},
    {.x = 202, .y = 2, .width = 198, .height = 200, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 200, .sourceHeight = 200},
    {.x = 202, .y = 204, .width = 198, .height = 200, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 200, .sourceHeight = 200},
    {.x = 402, .y = 2, .width = 198, .height = 200, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 200, .sourceHeight = 200},
    {.x = 402, .y = 204, .width = 198, .height = 200, .trimmed = true, .sourceX = 1, .sourceY = 0, .sourceWidth = 200, .sourceHeight = 200},
    {.x = 602, .y = 2, .width = 154, .height = 156, .trimmed = true, .sourceX = 23, .sourceY = 22, .sourceWidth = 200, .sourceHeight = 200},
}};

constexpr std::array<engine::FrameName, 7> frameIndex{{
    {"playButtonA1Def", 1},
    {"playButtonA2Def", 2},
    {"playButtonA3Def", 3},
    {"playButtonB1Def", 4},
    {"playButtonB2Def", 5},
    {"playButtonC1Def", 6},
    {"playButtonOver", 7},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"playButtons", {frames, 766, 410}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("playButtons@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& playButtonsSheet() { return info; }
const engine::SheetInfo& playButtonsSheet2x() { return twin; }

}  // namespace game
