/*
 * Compares the emoji sheet descriptors with a fixed table of names, frame counts and image sizes,
 * then checks each frame's trimming and each double-scale twin. The tests read descriptor data and
 * open no image. Sheets, twins and table rows are matched by position, so the order of
 * emojiSheets(), emojiSheetTwins() and the table must agree, and each list's length is asserted
 * before it is indexed.
 */
#include "game/image/EmojiSheets.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace game {
namespace {

// One row of expected values. Row s is compared with emojiSheets()[s], so adding or moving a sheet
// means changing the table at the same place.
struct SheetShape {
    std::string_view imageName;
    std::size_t frames;
    int width;
    int height;
};

constexpr std::array<SheetShape, 5> shapes{{
    {"emoji-1", 49, 1023, 1023},
    {"emoji-2", 49, 1023, 1023},
    {"emoji-3", 48, 1019, 1017},
    {"emoji-4", 48, 1019, 1013},
    {"emoji-5", 46, 987, 999},
}};

TEST(EmojiSheetTest, SheetsHaveTheirNamesFrameCountsAndImageSizes) {
    ASSERT_EQ(emojiSheets().size(), shapes.size());
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const engine::SheetInfo& sheet = *emojiSheets()[s];
        EXPECT_EQ(sheet.imageName, shapes[s].imageName);
        // The sheet name is streamed into the message because the loop runs over all sheets and a
        // bare number would not say which one failed.
        EXPECT_EQ(sheet.sheet.frames.size(), shapes[s].frames) << sheet.imageName;
        EXPECT_EQ(sheet.getSheet().sheetContentWidth, shapes[s].width) << sheet.imageName;
        EXPECT_EQ(sheet.getSheet().sheetContentHeight, shapes[s].height) << sheet.imageName;
    }
}

TEST(EmojiSheetTest, EveryFrameIsTrimmedFrom145SquareButNumbers3And49) {
    for (const engine::SheetInfo* sheet : emojiSheets()) {
        for (const engine::SheetFrame& frame : sheet->sheet.frames) {
            SCOPED_TRACE("emoji " + std::to_string(frame.name));
            EXPECT_EQ(frame.untrimmedWidth(), 145);
            EXPECT_EQ(frame.untrimmedHeight(), 145);
            // These two emoji fill the whole square, so their drawn size equals their untrimmed
            // size and the trimming checks below do not apply.
            if (frame.name == 3 || frame.name == 49) {
                EXPECT_FALSE(frame.trimmed);
                EXPECT_EQ(frame.width, 145);
                EXPECT_EQ(frame.height, 145);
                continue;
            }
            EXPECT_TRUE(frame.trimmed);
            EXPECT_GE(frame.sourceX, 0);
            EXPECT_GE(frame.sourceY, 0);
            EXPECT_GT(frame.width, 0);
            EXPECT_GT(frame.height, 0);
            // The offset and the drawn size must fit together: in artwork 145 wide, an offset of
            // 10 leaves room for a frame of at most 135.
            EXPECT_LE(frame.sourceX + frame.width, frame.sourceWidth);
            EXPECT_LE(frame.sourceY + frame.height, frame.sourceHeight);
        }
    }
}

TEST(EmojiSheetTest, TwinIsTheSheetAtTwiceTheScale) {
    ASSERT_EQ(emojiSheetTwins().size(), emojiSheets().size());
    for (std::size_t s = 0; s < emojiSheets().size(); ++s) {
        const engine::SheetInfo& sheet = *emojiSheets()[s];
        const engine::SheetInfo& twin = *emojiSheetTwins()[s];
        EXPECT_EQ(twin.imageName, std::string(sheet.imageName) + "@2x");
        EXPECT_EQ(twin.sheet.sheetContentWidth, 2 * sheet.sheet.sheetContentWidth);
        EXPECT_EQ(twin.sheet.sheetContentHeight, 2 * sheet.sheet.sheetContentHeight);
        // Compares addresses, not contents: the twin has to share the sheet's name index, so an
        // equal copy would fail here.
        EXPECT_EQ(twin.frameIndex.data(), sheet.frameIndex.data());
        // Stops before the loop, which uses one index k for both frame lists.
        ASSERT_EQ(twin.sheet.frames.size(), sheet.sheet.frames.size());
        for (std::size_t k = 0; k < sheet.sheet.frames.size(); ++k) {
            const engine::SheetFrame& one = sheet.sheet.frames[k];
            const engine::SheetFrame& two = twin.sheet.frames[k];
            SCOPED_TRACE(std::string(twin.imageName) + " frame " + std::to_string(k + 1));
            EXPECT_EQ(two.x, 2 * one.x);
            EXPECT_EQ(two.y, 2 * one.y);
            EXPECT_EQ(two.width, 2 * one.width);
            EXPECT_EQ(two.height, 2 * one.height);
            EXPECT_EQ(two.trimmed, one.trimmed);
            EXPECT_EQ(two.sourceX, 2 * one.sourceX);
            EXPECT_EQ(two.sourceY, 2 * one.sourceY);
            // Twice the 145 square. This holds for trimmed and untrimmed frames alike, because
            // both report 145 at single scale.
            EXPECT_EQ(two.untrimmedWidth(), 290);
            EXPECT_EQ(two.untrimmedHeight(), 290);
            // The emoji number identifies the picture and is not a length, so it stays the same
            // when the scale doubles.
            EXPECT_EQ(two.name, one.name);
        }
    }
}

}  // namespace
}  // namespace game
