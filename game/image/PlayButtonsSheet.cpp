/*
 * Packs seven frames onto shelves at compile time and derives the base descriptor and its twin
 * from that result, so coordinates and numbers follow from the list alone.
 */
#include "game/image/PlayButtonsSheet.h"

#include "game/image/ShelfPacking.h"
#include "game/image/TwinSheet.h"

namespace game {
namespace {

// A short game's play button is its frame "playButton<letter><number>Def".
constexpr auto packed = packOnShelves(std::to_array<FrameToPlace>({
    {"playButtonA1Def", 198, 200, 200, 200, 1, 0},
    {"playButtonA2Def", 198, 200, 200, 200, 1, 0},
    {"playButtonA3Def", 198, 200, 200, 200, 1, 0},
    {"playButtonB1Def", 198, 200, 200, 200, 1, 0},
    {"playButtonB2Def", 198, 200, 200, 200, 1, 0},
    {"playButtonC1Def", 198, 200, 200, 200, 1, 0},
    {"playButtonOver", 154, 156, 200, 200, 23, 22},
}), 766);

constexpr auto twinFrames = doubledFrames(packed.frames);
// Under the limit of 766 three frames fill the first shelf, as a fourth would reach 802. The other
// four share the shelf at y 204, giving 758 by 406.
constexpr engine::SheetInfo info{"playButtons", {packed.frames, packed.width, packed.height}, packed.frameIndex};
constexpr engine::SheetInfo twin = twinSheetInfo("playButtons@2x", info, twinFrames);

}  // namespace

const engine::SheetInfo& playButtonsSheet() { return info; }
const engine::SheetInfo& playButtonsSheet2x() { return twin; }

}  // namespace game
