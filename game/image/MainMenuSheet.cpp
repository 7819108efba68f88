#include "game/image/MainMenuSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

constexpr std::array<engine::SheetFrame, 13> frames{{
    {.x = 364, .y = 432, .width = 548, .height = 208, .trimmed = true, .sourceX = 1, .sourceY = 6, .sourceWidth = 550, .sourceHeight = 220},
    {.x = 594, .y = 134, .width = 294, .height = 296, .trimmed = true, .sourceX = 3, .sourceY = 2, .sourceWidth = 300, .sourceHeight = 300},
    {.x = 298, .y = 134, .width = 294, .height = 296, .trimmed = true, .sourceX = 3, .sourceY = 2, .sourceWidth = 300, .sourceHeight = 300},
    {.x = 2, .y = 134, .width = 294, .height = 296, .trimmed = true, .sourceX = 3, .sourceY = 2, .sourceWidth = 300, .sourceHeight = 300},
    {.x = 2, .y = 432, .width = 228, .height = 230, .trimmed = true, .sourceX = 36, .sourceY = 35, .sourceWidth = 300, .sourceHeight = 300},
    {.x = 398, .y = 2, .width = 130, .height = 130},
    {.x = 134, .y = 2, .width = 130, .height = 130},
    {.x = 2, .y = 2, .width = 130, .height = 130},
    {.x = 232, .y = 432, .width = 130, .height = 130},
    {.x = 794, .y = 2, .width = 130, .height = 130},
    {.x = 266, .y = 2, .width = 130, .height = 130},
    {.x = 662, .y = 2, .width = 130, .height = 130},
    {.x = 530, .y = 2, .width = 130, .height = 130},
}};

constexpr std::array<engine::FrameName, 13> frameIndex{{
    {"mainTitle", 1},
    {"playButtonADef", 2},
    {"playButtonBDef", 3},
    {"playButtonCDef", 4},
    {"playButtonOver", 5},
    {"rewardedAdsDef", 6},
    {"rewardedAdsOver", 7},
    {"scoreboardButtonDef", 8},
    {"scoreboardButtonOver", 9},
    {"settingsButtonDef", 10},
    {"settingsButtonOver", 11},
    {"tutorialButtonDef", 12},
    {"tutorialButtonOver", 13},
}};

constexpr auto twinFrames = doubledFrames(frames);
constexpr engine::SheetInfo info{"mainMenu", {frames, 940, 670}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("mainMenu@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& mainMenuSheet() { return info; }
const engine::SheetInfo& mainMenuSheet2x() { return twin; }

}  // namespace game
