/*
 * Looks up the star sheet and its double-scale twin by name and checks the frame lookup and the
 * doubled sizes.
 */
#include "game/image/ScreenSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {

// Gives null for an unknown name, which the caller asserts against before use.
const engine::SheetInfo* findSheet(std::string_view name) {
    for (const engine::SheetInfo* sheet : game::screenSheets())
        if (sheet->imageName == name) return sheet;
    return nullptr;
}

TEST(StarSheet, KnowsOnlyItsOwnFrameName) {
    const engine::SheetInfo* star = findSheet("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getFrameIndex("star"), 1);
    // An unknown or empty name gives 0, which is no frame number, as these start at 1.
    EXPECT_EQ(star->getFrameIndex("lifeGem"), 0);
    EXPECT_EQ(star->getFrameIndex(""), 0);
}

TEST(StarSheet, TwinCutsTheSameFrameAtTwiceThePixels) {
    const auto twins = game::screenSheetTwins();
    const auto twin = std::find_if(twins.begin(), twins.end(),
                                   [](const engine::SheetInfo* sheet) { return sheet->imageName == "star@2x"; });
    // The end iterator must not be dereferenced, so a missing twin stops the test here.
    ASSERT_NE(twin, twins.end());
    EXPECT_EQ((*twin)->sheet.sheetContentWidth, 62);
    EXPECT_EQ((*twin)->frame(1).width, 50);
    EXPECT_EQ((*twin)->frame(1).height, 50);
}

}  // namespace
