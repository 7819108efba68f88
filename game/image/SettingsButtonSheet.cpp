/*
 * Describes thirty-four button frames in two constant tables, one of rectangles and one of names,
 * joined by frame number. The base descriptor combines them with the image size, and the twin is
 * computed from it and from the same rectangles. Everything is fixed at compile time, so the
 * accessors return references to constants that last as long as the program.
 */
#include "game/image/SettingsButtonSheet.h"

#include "game/image/TwinSheet.h"

#include <array>

namespace game {
namespace {

// Rows are in number order, while the rectangles are packed in another: the top row of the image
// holds frames 31, 16, 26, 14, 22 and 12, from x 2 to 912 with 2 pixels between neighbours. Before
// enlarging a frame, look for its neighbours by coordinates, not by adjacent rows. Frames 9 to 12,
// 19, 20 and 31 to 34 are whole 130 squares; the others have an untrimmed size of 160, drawn
// either whole or as 158 with one pixel cut from each side.
constexpr std::array<engine::SheetFrame, 34> frames{{
    {.x = 618, .y = 164, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 484, .y = 806, .width = 160, .height = 160},
    {.x = 164, .y = 164, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 162, .y = 808, .width = 160, .height = 160},
    {.x = 618, .y = 324, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 2, .y = 164, .width = 160, .height = 160},
    {.x = 482, .y = 484, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 324, .y = 266, .width = 160, .height = 160},
    {.x = 646, .y = 484, .width = 130, .height = 130},
    {.x = 778, .y = 530, .width = 130, .height = 130},
    {.x = 778, .y = 398, .width = 130, .height = 130},
    {.x = 782, .y = 2, .width = 130, .height = 130},
    {.x = 322, .y = 648, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 458, .y = 2, .width = 160, .height = 160},
    {.x = 162, .y = 488, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 134, .y = 2, .width = 160, .height = 160},
    {.x = 162, .y = 648, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 2, .y = 326, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 646, .y = 824, .width = 130, .height = 130},
    {.x = 782, .y = 134, .width = 130, .height = 130},
    {.x = 482, .y = 644, .width = 160, .height = 160},
    {.x = 620, .y = 2, .width = 160, .height = 160},
    {.x = 2, .y = 486, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 646, .y = 662, .width = 160, .height = 160},
    {.x = 2, .y = 646, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 296, .y = 2, .width = 160, .height = 160},
    {.x = 324, .y = 808, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 162, .y = 326, .width = 160, .height = 160},
    {.x = 322, .y = 488, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 2, .y = 806, .width = 158, .height = 158, .trimmed = true, .sourceX = 1, .sourceY = 1, .sourceWidth = 160, .sourceHeight = 160},
    {.x = 2, .y = 2, .width = 130, .height = 130},
    {.x = 486, .y = 164, .width = 130, .height = 130},
    {.x = 778, .y = 266, .width = 130, .height = 130},
    {.x = 486, .y = 296, .width = 130, .height = 130},
}};

// Each number is a row of frames counted from 1: soundOffButtonDef is 29, the rectangle at 322,
// 488. A new frame needs a row here, a row in frames and a larger length for both arrays. Not
// every name has a Def and Over pair: the two light frames and the two sound frames stand for
// states of their own, so an Over name cannot be formed from each Def name.
constexpr std::array<engine::FrameName, 34> frameIndex{{
    {"accountDef", 1},
    {"accountOver", 2},
    {"cloudDownloadDef", 3},
    {"cloudDownloadOver", 4},
    {"cloudUploadDef", 5},
    {"cloudUploadOver", 6},
    {"creditsButtonDef", 7},
    {"creditsButtonOver", 8},
    {"fbDef", 9},
    {"fbOver", 10},
    {"instagramDef", 11},
    {"instagramOver", 12},
    {"languageButtonDef", 13},
    {"languageButtonOver", 14},
    {"settingsSpareDef", 15},
    {"settingsSpareOver", 16},
    {"lightOff", 17},
    {"lightOn", 18},
    {"messengerDef", 19},
    {"messengerOver", 20},
    {"moreAppsButtonDef", 21},
    {"moreAppsButtonOver", 22},
    {"rateButtonDef", 23},
    {"rateButtonOver", 24},
    {"TannvikLogoDef", 25},
    {"TannvikLogoOver", 26},
    {"shopButtonDef", 27},
    {"shopButtonOver", 28},
    {"soundOffButtonDef", 29},
    {"soundOnButtonDef", 30},
    {"twitterDef", 31},
    {"twitterOver", 32},
    {"youtubeDef", 33},
    {"youtubeOver", 34},
}};

constexpr auto twinFrames = doubledFrames(frames);
// The image must cover every rectangle: the furthest right edge is 782 + 130 = 912 and the lowest
// 808 + 160 = 968, both within 920 by 980.
constexpr engine::SheetInfo info{"settingsButton", {frames, 920, 980}, frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("settingsButton@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& settingsButtonSheet() { return info; }
const engine::SheetInfo& settingsButtonSheet2x() { return twin; }

}  // namespace game
