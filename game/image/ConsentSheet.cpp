/*
 * Holds the layout of eight frames as compile-time tables and returns references to a base
 * descriptor and to a twin computed from it. Rectangles and names are separate tables joined by
 * frame number, so a change to the order of one needs the same change in the other.
 */
#include "game/image/ConsentSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// Def frames lost one pixel on each side (1 + 158 + 1 = 160), while Over frames are whole. Both
// states therefore share a 160 by 160 untrimmed size.
constexpr std::array<engine::SheetFrame, 8> frames{{
    {.x = 2, .y = 2, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 162, .y = 2, .width = 160, .height = 160},
    {.x = 2, .y = 162, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 324, .y = 2, .width = 160, .height = 160},
    {.x = 2, .y = 322, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 162, .y = 164, .width = 160, .height = 160},
    {.x = 162, .y = 326, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 322, .y = 326, .width = 160, .height = 160},
}};

// Numbers count from 1: privacyPolicyOver is 6, the sixth row of frames, at 162, 164.
constexpr std::array<engine::FrameName, 8> frameIndex{{
    {"consentSettingsDef", 1},
    {"consentSettingsOver", 2},
    {"consentSpareDef", 3},
    {"consentSpareOver", 4},
    {"privacyPolicyDef", 5},
    {"privacyPolicyOver", 6},
    {"termsDef", 7},
    {"termsOver", 8},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"consent", {frames, 492, 492}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("consent@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& consentSheet() { return info; }
const engine::SheetInfo& consentSheet2x() { return twin; }

}  // namespace game
