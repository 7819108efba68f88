/*
 * Publishes a single trimmed frame through two constant descriptors, the twin being computed from
 * the base one rather than written out.
 */
#include "game/image/DevelopedBySplashSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// The drawn area is centred in its box: 2 + 681 + 2 = 685 across and 1 + 135 + 1 = 137 down.
constexpr std::array<engine::SheetFrame, 1> frames{{
    {.x = 2, .y = 2, .width = 681, .height = 135, .trimmed = true, .sourceX = 2, .sourceY = 1, .sourceWidth = 685, .sourceHeight = 137},
}};

constexpr std::array<engine::FrameName, 1> frameIndex{{
    {"Tannvik-logo", 1},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"developedBySplash", {frames, 687, 141}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("developedBySplash@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& developedBySplashSheet() { return info; }
const engine::SheetInfo& developedBySplashSheet2x() { return twin; }

}  // namespace game
