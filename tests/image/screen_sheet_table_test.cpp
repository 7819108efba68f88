/*
 * Checks the screen sheet descriptors against screenFrameTable, one row per frame, and against a
 * list of image sizes. Sheets are found by name through findSheet(), so the order of the table and
 * of screenSheets() does not matter. The first test goes from rows to sheets and the second counts
 * rows per sheet, which together catch both missing and surplus frames.
 */
#include "game/image/ScreenSheets.h"
#include "tests/image/ScreenFrameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using screentest::screenFrameTable;

// Returns the first sheet with this exact name, or null when there is none, so callers assert the
// result before using it.
const engine::SheetInfo* findSheet(std::string_view name) {
    for (const engine::SheetInfo* sheet : game::screenSheets())
        if (sheet->imageName == name) return sheet;
    return nullptr;
}

TEST(ScreenSheetTable, EveryFrameHasItsNameDrawnSizeAndUntrimmedSize) {
    for (const screentest::ScreenFrameRow& row : screenFrameTable) {
        SCOPED_TRACE(std::string(row.sheet) + " frame " + std::to_string(row.frame));
        const engine::SheetInfo* sheet = findSheet(row.sheet);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->hasFrame(row.frame));
        const engine::SheetFrame& frame = sheet->frame(row.frame);
        EXPECT_EQ(frame.width, row.width);
        EXPECT_EQ(frame.height, row.height);
        // A row marks an untrimmed frame with an untrimmed width of 0. Its untrimmed size is then
        // expected to equal the drawn size.
        const bool isTrimmed = row.untrimmedWidth != 0;
        EXPECT_EQ(frame.trimmed, isTrimmed);
        EXPECT_EQ(frame.untrimmedWidth(), isTrimmed ? row.untrimmedWidth : row.width);
        EXPECT_EQ(frame.untrimmedHeight(), isTrimmed ? row.untrimmedHeight : row.height);
        // Screen frames carry no number of their own. Their text names live in the sheet's index,
        // which getFrameIndex() searches.
        EXPECT_EQ(frame.name, 0);
        // Rows with no name skip the lookup.
        if (!row.name.empty()) {
            EXPECT_EQ(sheet->getFrameIndex(row.name), row.frame);
        }
    }
}

TEST(ScreenSheetTable, SheetsHaveTheTablesFrameCountsAndNoMore) {
    std::map<std::string_view, int> counts;
    for (const screentest::ScreenFrameRow& row : screenFrameTable) ++counts[row.sheet];
    // Must run before the loop below, since counts[...] adds an entry for a sheet the table lacks.
    // Such a sheet then fails there with 0 rows against its real frame count.
    EXPECT_EQ(counts.size(), game::screenSheets().size());
    for (const engine::SheetInfo* sheet : game::screenSheets())
        EXPECT_EQ(static_cast<int>(sheet->sheet.frames.size()), counts[sheet->imageName]) << sheet->imageName;
}

// Expected size of one single-scale image, in the descriptor's content units.
struct ImageSizeCase {
    std::string_view sheet;
    int width;
    int height;
};

TEST(ScreenSheetTable, ImagesHaveTheCatalogueSizes) {
    const ImageSizeCase cases[] = {
        {"congratScreen", 198, 190},    {"consent", 492, 492},          {"creditButtons", 714, 192},
        {"developedBySplash", 687, 141}, {"firstGamePlay", 261, 417},   {"gameOverScreen", 470, 465},
        {"mainMenu", 940, 670},         {"overlayButtons", 683, 456},   {"pickerWheel", 564, 614},
        {"playButtons", 766, 410},      {"playScreenExtras", 318, 448}, {"scoreboardButton", 454, 229},
        {"settingsButton", 920, 980},   {"star", 31, 31},
    };
    for (const ImageSizeCase& c : cases) {
        const engine::SheetInfo* sheet = findSheet(c.sheet);
        ASSERT_NE(sheet, nullptr) << c.sheet;
        EXPECT_EQ(sheet->sheet.sheetContentWidth, c.width) << c.sheet;
        EXPECT_EQ(sheet->sheet.sheetContentHeight, c.height) << c.sheet;
    }
}

TEST(ScreenSheetTable, StarKnowsOnlyItsOwnFrameName) {
    const engine::SheetInfo* star = findSheet("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getFrameIndex("star"), 1);
    // 0 means the name is unknown. It cannot be mistaken for a frame, because frame numbers start
    // at 1.
    EXPECT_EQ(star->getFrameIndex("lifeGem"), 0);
    EXPECT_EQ(star->getFrameIndex(""), 0);
}

TEST(ScreenSheetTable, StarTwinCutsTheSameFrameAtTwiceThePixels) {
    const auto twins = game::screenSheetTwins();
    const auto twin = std::find_if(twins.begin(), twins.end(),
                                   [](const engine::SheetInfo* sheet) { return sheet->imageName == "star@2x"; });
    // Checked before the iterator is dereferenced below.
    ASSERT_NE(twin, twins.end());
    // Twice the 31 units of the single-scale sheet. The 50 below likewise comes from a frame 25
    // units wide and high.
    EXPECT_EQ((*twin)->sheet.sheetContentWidth, 62);
    EXPECT_EQ((*twin)->frame(1).width, 50);
    EXPECT_EQ((*twin)->frame(1).height, 50);
}

}  // namespace
