/*
 * Walks the frames that framesInUse() reports for the game's scenes and checks that each exists
 * and lies within its sheet's image. The scene names met on the way are collected, so that a walk
 * that missed a screen fails instead of passing with fewer frames.
 */
#include "tests/support/FramesInUse.h"

#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(FramesInUse, EveryFrameTheGameShowsIsInItsSheetInsideTheImage) {
    const std::vector<testing_support::FrameInUse>& frames = testing_support::framesInUse();
    std::set<std::string> scenes;
    for (const testing_support::FrameInUse& use : frames) {
        scenes.insert(use.scene);
        SCOPED_TRACE(use.scene + ": " + std::string(use.sheet->imageName) + " frame " + std::to_string(use.frame));
        // Must come before frame() below, which is asked just for numbers the sheet has.
        ASSERT_TRUE(use.sheet->hasFrame(use.frame));
        const engine::SheetFrame& frame = use.sheet->frame(use.frame);
        EXPECT_GE(frame.x, 0);
        EXPECT_GE(frame.y, 0);
        // The right edge is exclusive, so x 90 with width 10 still fits an image 100 wide.
        EXPECT_LE(frame.x + frame.width, use.sheet->sheet.sheetContentWidth);
        EXPECT_LE(frame.y + frame.height, use.sheet->sheet.sheetContentHeight);
    }
    // The walk reached the screens: every play screen, the menu and the pause overlay drew frames.
    for (const game::PlayScreenConfig& screen : game::playScreens)
        EXPECT_TRUE(scenes.count(std::string(screen.sceneName))) << screen.sceneName;
    EXPECT_TRUE(scenes.count(game::sceneNames::menuScreen));
    EXPECT_TRUE(scenes.count(game::sceneNames::overlayScreen));
}

}  // namespace
