/*
 * Computes its layout at compile time from a list of sizes instead of storing coordinates, then
 * builds both descriptors from the result. List order fixes the frame numbers, so a row inserted
 * in the middle renumbers those after it and may move them.
 */
#include "game/image/MainMenuSheet.h"

#include "game/image/ShelfPacking.h"
#include "game/image/TwinSheet.h"

namespace game {
namespace {

// A full arena's play button is its frame "playButton<letter>Def".
constexpr auto packed = packOnShelves(std::to_array<FrameToPlace>({
    {"mainTitle", 548, 208, 550, 220, 1, 6},
    {"playButtonADef", 294, 296, 300, 300, 3, 2},
    {"playButtonBDef", 294, 296, 300, 300, 3, 2},
    {"playButtonCDef", 294, 296, 300, 300, 3, 2},
    {"playButtonOver", 228, 230, 300, 300, 36, 35},
    {"rewardedAdsDef", 130, 130},
    {"rewardedAdsOver", 130, 130},
    {"scoreboardButtonDef", 130, 130},
    {"scoreboardButtonOver", 130, 130},
    {"settingsButtonDef", 130, 130},
    {"settingsButtonOver", 130, 130},
    {"tutorialButtonDef", 130, 130},
    {"tutorialButtonOver", 130, 130},
}), 940);

constexpr auto twinFrames = doubledFrames(packed.frames);
// With a limit of 940 the rows fill four shelves, at y 2, 300, 598 and 730. The widest ends at 926
// and the last at 862, giving a 926 by 862 sheet.
constexpr engine::SheetInfo info{"mainMenu", {packed.frames, packed.width, packed.height}, packed.frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("mainMenu@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& mainMenuSheet() { return info; }
const engine::SheetInfo& mainMenuSheet2x() { return twin; }

}  // namespace game
