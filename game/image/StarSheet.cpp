/*
 * Builds the descriptor of a one-frame sheet at compile time, derives the doubled one from it, and
 * hands out references to both constants.
 */
#include "game/image/StarSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

constexpr std::array<engine::SheetFrame, 1> frames{{
    {.x = 2, .y = 2, .width = 25, .height = 25},
}};

constexpr std::array<engine::FrameName, 1> frameIndex{{
    {"star", 1},
}};

// The 25 x 25 frame at 2, 2 becomes a 50 x 50 frame at 4, 4.
constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"star", {frames, 31, 31}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("star@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& starSheet() { return info; }
const engine::SheetInfo& starSheet2x() { return twin; }

}  // namespace game
