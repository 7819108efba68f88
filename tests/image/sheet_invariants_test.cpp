/*
 * Holds the screen and emoji sheets to one set of rules: frames inside the image and apart from
 * each other, trimming inside the artwork, a gapless name index, and a twin at double scale.
 * allSheets() joins both catalogues into pairs of sheet and twin, and the parameterized tests run
 * once per pair. No expected table is involved, so a new sheet is covered as soon as its catalogue
 * lists it, though the count of distinct names has to be raised.
 */
#include "game/image/EmojiSheets.h"
#include "game/image/ScreenSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::SheetFrame;
using engine::SheetInfo;

// Points into the catalogues and owns nothing, so the descriptors must outlive the test run.
struct SheetPair {
    const SheetInfo* sheet;
    const SheetInfo* twin;
};

// Screen sheets come first, then emoji sheets. The result supplies the test parameters, so it is
// built before the tests run and cannot rely on any test's set-up.
std::vector<SheetPair> allSheets() {
    std::vector<SheetPair> pairs;
    for (auto [sheets, twins] : {std::pair{game::screenSheets(), game::screenSheetTwins()},
                                 std::pair{game::emojiSheets(), game::emojiSheetTwins()}}) {
        // Twins are matched by position, so each twin list must follow the order of its sheet
        // list.
        for (std::size_t i = 0; i < sheets.size(); ++i) pairs.push_back({sheets[i], twins[i]});
    }
    return pairs;
}

// Turns a sheet name into a test name. GoogleTest does not accept hyphens there, so "emoji-1"
// becomes "emoji_1".
std::string nameOf(const testing::TestParamInfo<SheetPair>& info) {
    std::string name(info.param.sheet->imageName);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The comparisons are strict, so frames that merely touch do not overlap: with a at x 0 and width
// 10, and b at x 10, b.x < a.x + a.width is 10 < 10 and the result is false.
bool overlaps(const SheetFrame& a, const SheetFrame& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class SheetInvariants : public testing::TestWithParam<SheetPair> {};

TEST(SheetCatalogue, HoldsNineteenDistinctSheetsWithATwinEach) {
    const std::vector<SheetPair> pairs = allSheets();
    std::set<std::string> names;
    for (const SheetPair& pair : pairs) names.emplace(pair.sheet->imageName);
    // The set drops repeated names, so two sheets sharing a name lower the count.
    EXPECT_EQ(names.size(), 19u);
    EXPECT_EQ(game::screenSheetTwins().size(), game::screenSheets().size());
    EXPECT_EQ(game::emojiSheetTwins().size(), game::emojiSheets().size());
}

TEST_P(SheetInvariants, FramesLieInsideTheImageWithoutOverlap) {
    const SheetInfo& info = *GetParam().sheet;
    const auto frames = info.getSheet().frames;
    // Without this, a sheet with no frames would pass, as the loop would check nothing.
    ASSERT_FALSE(frames.empty());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const SheetFrame& f = frames[i];
        // Messages use i + 1 because the list counts from 0 and frame numbers from 1.
        EXPECT_GT(f.width, 0) << "frame " << i + 1;
        EXPECT_GT(f.height, 0) << "frame " << i + 1;
        EXPECT_GE(f.x, 0) << "frame " << i + 1;
        EXPECT_GE(f.y, 0) << "frame " << i + 1;
        EXPECT_LE(f.x + f.width, info.sheet.sheetContentWidth) << "frame " << i + 1;
        EXPECT_LE(f.y + f.height, info.sheet.sheetContentHeight) << "frame " << i + 1;
        // Starting after i compares each pair once and no frame with itself. A sheet of 49 frames
        // takes 49 * 48 / 2 = 1176 comparisons.
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(overlaps(f, frames[j])) << "frames " << i + 1 << " and " << j + 1;
    }
}

TEST_P(SheetInvariants, TrimmedFramesLieInsideTheirUntrimmedArtwork) {
    const auto frames = GetParam().sheet->getSheet().frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const SheetFrame& f = frames[i];
        // An untrimmed frame is its whole artwork, so there is nothing to offset and the bounds
        // below are not tested.
        if (!f.trimmed) {
            EXPECT_EQ(f.sourceX, 0) << "frame " << i + 1;
            EXPECT_EQ(f.sourceY, 0) << "frame " << i + 1;
            continue;
        }
        EXPECT_GE(f.sourceX, 0) << "frame " << i + 1;
        EXPECT_GE(f.sourceY, 0) << "frame " << i + 1;
        EXPECT_LE(f.sourceX + f.width, f.sourceWidth) << "frame " << i + 1;
        EXPECT_LE(f.sourceY + f.height, f.sourceHeight) << "frame " << i + 1;
    }
}

// Shows that names and frame numbers match one to one. The index has as many entries as there are
// frames, and both sets must keep that size, so a repeat on either side fails: numbers 1, 3, 3
// would leave a set of 2.
TEST_P(SheetInvariants, FrameIndexMapsOneNameToEachFrameNumber) {
    const SheetInfo& info = *GetParam().sheet;
    const std::size_t count = info.sheet.frames.size();
    ASSERT_EQ(info.frameIndex.size(), count);
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (const engine::FrameName& entry : info.frameIndex) {
        EXPECT_FALSE(entry.name.empty());
        EXPECT_TRUE(info.hasFrame(entry.frame)) << entry.name;
        // Looks the name up again, so the search itself is tested along with the stored entry.
        EXPECT_EQ(info.getFrameIndex(entry.name), entry.frame) << entry.name;
        numbers.insert(entry.frame);
        names.insert(entry.name);
    }
    EXPECT_EQ(numbers.size(), count);
    EXPECT_EQ(names.size(), count);
    // As many different whole numbers as there are frames, with 1 the lowest and the count the
    // highest, leave no gap between them.
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(count));
    EXPECT_FALSE(info.hasFrame(0));
    EXPECT_FALSE(info.hasFrame(static_cast<int>(count) + 1));
}

TEST_P(SheetInvariants, TwinIsTheSheetAtExactlyTwiceTheScale) {
    const SheetInfo& sheet = *GetParam().sheet;
    const SheetInfo& twin = *GetParam().twin;
    EXPECT_EQ(twin.imageName, std::string(sheet.imageName) + "@2x");
    EXPECT_EQ(twin.sheet.sheetContentWidth, 2 * sheet.sheet.sheetContentWidth);
    EXPECT_EQ(twin.sheet.sheetContentHeight, 2 * sheet.sheet.sheetContentHeight);
    ASSERT_EQ(twin.sheet.frames.size(), sheet.sheet.frames.size());
    for (std::size_t i = 0; i < sheet.sheet.frames.size(); ++i) {
        const SheetFrame& one = sheet.sheet.frames[i];
        const SheetFrame& two = twin.sheet.frames[i];
        // Pairs each single-scale length with its twin so that one loop can check all eight.
        // Trimming offsets and artwork sizes double along with the position in the image.
        const std::vector<std::pair<int, int>> fields{
            {one.x, two.x},           {one.y, two.y},           {one.width, two.width},
            {one.height, two.height}, {one.sourceX, two.sourceX}, {one.sourceY, two.sourceY},
            {one.sourceWidth, two.sourceWidth}, {one.sourceHeight, two.sourceHeight}};
        for (auto [single, doubled] : fields) EXPECT_EQ(doubled, 2 * single) << "frame " << i + 1;
        EXPECT_EQ(two.trimmed, one.trimmed) << "frame " << i + 1;
        EXPECT_EQ(two.name, one.name) << "frame " << i + 1;
    }
    ASSERT_EQ(twin.frameIndex.size(), sheet.frameIndex.size());
    // Looks names up through the twin and expects the same frame number, since numbers do not
    // scale.
    for (const engine::FrameName& entry : sheet.frameIndex)
        EXPECT_EQ(twin.getFrameIndex(entry.name), entry.frame) << entry.name;
}

INSTANTIATE_TEST_SUITE_P(AllSheets, SheetInvariants, testing::ValuesIn(allSheets()), nameOf);

}  // namespace
