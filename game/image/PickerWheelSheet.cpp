/*
 * Describes four wheel pieces of very different shapes in constant tables and exposes them as a
 * base descriptor and a derived twin.
 */
#include "game/image/PickerWheelSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// Trims need not be even: the second frame has 8 pixels above and 9 below, 8 + 56 + 9 = 73.
constexpr std::array<engine::SheetFrame, 4> frames{{
    {.x = 60, .y = 2, .width = 75, .height = 74},
    {.x = 2, .y = 552, .width = 548, .height = 56, .trimmed = true, .sourceX = 1, .sourceY = 8, .sourceWidth = 550, .sourceHeight = 73},
    {.x = 2, .y = 2, .width = 56, .height = 548, .trimmed = true, .sourceX = 9, .sourceY = 1, .sourceWidth = 74, .sourceHeight = 550},
    {.x = 60, .y = 78, .width = 498, .height = 43, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 500, .sourceHeight = 45},
}};

// The digit in a name is not the frame number: pickerWheelSlice6 is frame 4, the last row of
// frames.
constexpr std::array<engine::FrameName, 4> frameIndex{{
    {"pickerWheelSlice1", 1},
    {"pickerWheelSlice2", 2},
    {"pickerWheelSlice3", 3},
    {"pickerWheelSlice6", 4},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"pickerWheel", {frames, 564, 614}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("pickerWheel@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& pickerWheelSheet() { return info; }
const engine::SheetInfo& pickerWheelSheet2x() { return twin; }

}  // namespace game
