/*
 * Checks that emoji numbers, sheet frames and picture names agree with one another. A number goes
 * through emojiFrame to a sheet and frame, then back from that frame to the number stored in it
 * and to the name the sheet's index lists for it. Range borders and chosen numbers are compared
 * with fixed values, while loops over all numbers and all index entries look for gaps and
 * duplicates. Only the plain sheets are used.
 */
#include "game/image/EmojiNumbering.h"
#include "game/image/EmojiSheets.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace game {
namespace {

// Sheets count from 1 and the list from 0, hence the subtraction. The sheet number is not checked,
// so it must come from a successful lookup.
const engine::SheetInfo& sheetOf(const EmojiFrame& at) { return *emojiSheets()[static_cast<std::size_t>(at.sheet - 1)]; }

// Searches the index backwards, from frame to name, by walking its entries. A frame that is not
// listed gives an empty view, which then fails the comparison with an expected name.
std::string_view nameOf(const EmojiFrame& at) {
    for (const engine::FrameName& entry : sheetOf(at).frameIndex)
        if (entry.frame == at.frame) return entry.name;
    return {};
}

struct Boundary {
    int emojiNumber;
    // Empty for numbers that must be refused, on either side of the valid range.
    std::optional<EmojiFrame> expected;
    std::string_view name;
};

class EmojiBoundaryTest : public testing::TestWithParam<Boundary> {};

TEST_P(EmojiBoundaryTest, FindsTheSheetAndFrameOfARangeBorder) {
    const Boundary& boundary = GetParam();
    const std::optional<EmojiFrame> found = emojiFrame(boundary.emojiNumber);
    // Must be an ASSERT: once both sides are known to agree, a found frame guarantees that the
    // expected one can be dereferenced below.
    ASSERT_EQ(found.has_value(), boundary.expected.has_value());
    if (!found) return;
    EXPECT_EQ(*found, *boundary.expected);
    // The frame's own name field is the emoji number, whereas nameOf gives the picture's name from
    // the index.
    EXPECT_EQ(sheetOf(*found).frame(found->frame).name, boundary.emojiNumber);
    EXPECT_EQ(nameOf(*found), boundary.name);
}

// Both ends of each sheet's range are listed. The sheets hold 49, 49, 48, 48 and 46 frames, so
// sheet 5 starts at 49 + 49 + 48 + 48 + 1 = 195 and its frame 46 is number 240.
INSTANTIATE_TEST_SUITE_P(RangeBorders, EmojiBoundaryTest,
                         testing::Values(Boundary{-1, std::nullopt, ""}, Boundary{0, std::nullopt, ""},
                                         Boundary{1, EmojiFrame{1, 1}, "1f3ad"},
                                         Boundary{49, EmojiFrame{1, 49}, "mapleEyes"},
                                         Boundary{50, EmojiFrame{2, 1}, "1f41f"},
                                         Boundary{98, EmojiFrame{2, 49}, "moneyEyes"},
                                         Boundary{99, EmojiFrame{3, 1}, "1f46e-1f3fc"},
                                         Boundary{146, EmojiFrame{3, 48}, "1f649"},
                                         Boundary{147, EmojiFrame{4, 1}, "1f42d"},
                                         Boundary{194, EmojiFrame{4, 48}, "1f988"},
                                         Boundary{195, EmojiFrame{5, 1}, "1f31c"},
                                         Boundary{240, EmojiFrame{5, 46}, "263a"},
                                         Boundary{241, std::nullopt, ""}));

TEST(EmojiNumberingTest, EveryNumberFindsTheFrameCarryingIt) {
    int previousSheet = 1;
    for (int n = 1; n <= emojiCount; ++n) {
        const std::optional<EmojiFrame> found = emojiFrame(n);
        ASSERT_TRUE(found) << n;
        ASSERT_TRUE(sheetOf(*found).hasFrame(found->frame)) << n;
        EXPECT_EQ(sheetOf(*found).frame(found->frame).name, n);
        // Numbers run through the sheets in order, without gaps.
        EXPECT_TRUE(found->sheet == previousSheet || (found->sheet == previousSheet + 1 && found->frame == 1)) << n;
        // Updated after the check, so 50 is still compared with the sheet of 49 and passes as
        // frame 1 of sheet 2.
        previousSheet = found->sheet;
    }
}

TEST(EmojiNumberingTest, FrameIndexIsOneToOneOverAllSheets) {
    std::set<std::string_view> names;
    for (const engine::SheetInfo* sheet : emojiSheets()) {
        // Frame numbers restart on each sheet, so this set does too, while names must be unique
        // across all sheets.
        std::set<int> frames;
        for (const engine::FrameName& entry : sheet->frameIndex) {
            EXPECT_TRUE(sheet->hasFrame(entry.frame)) << sheet->imageName << " " << entry.name;
            EXPECT_TRUE(frames.insert(entry.frame).second) << sheet->imageName << " frame " << entry.frame;
            EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
            EXPECT_EQ(sheet->getFrameIndex(entry.name), entry.frame);
        }
        // The entries are already known to be valid and distinct, so equal counts mean that no
        // frame lacks a name.
        EXPECT_EQ(frames.size(), sheet->sheet.frames.size()) << sheet->imageName;
    }
}

struct NamedEmoji {
    int emojiNumber;
    std::string_view name;
};

class EmojiNameTest : public testing::TestWithParam<NamedEmoji> {};

TEST_P(EmojiNameTest, NumberShowsItsListedPicture) {
    const std::optional<EmojiFrame> found = emojiFrame(GetParam().emojiNumber);
    ASSERT_TRUE(found);
    EXPECT_EQ(nameOf(*found), GetParam().name);
}

// Most of these lie inside a sheet's range, where the border cases cannot notice two swapped
// pictures.
INSTANTIATE_TEST_SUITE_P(SpotChecks, EmojiNameTest,
                         testing::Values(NamedEmoji{3, "1f31d"}, NamedEmoji{20, "1f385-1f3fe"},
                                         NamedEmoji{37, "1f466-1f3fc"}, NamedEmoji{46, "beerEyes"},
                                         NamedEmoji{47, "explorerEyes"}, NamedEmoji{48, "fireEyes"},
                                         NamedEmoji{68, "1f473-1f3fd"}, NamedEmoji{86, "1f575"},
                                         NamedEmoji{95, "1f935-1f3fc"}, NamedEmoji{97, "leafEyes"},
                                         NamedEmoji{124, "1f472-1f3fc"}, NamedEmoji{186, "1f647-1f3fe"},
                                         NamedEmoji{198, "1f43f"}, NamedEmoji{209, "1f420"},
                                         NamedEmoji{227, "1f936-1f3fe"}));

TEST(EmojiNumberingTest, SkinToneModifiersOccurAsListed) {
    struct Tone {
        std::string_view suffix;
        int frames;
    };
    for (const Tone tone : {Tone{"-1f3fc", 24}, Tone{"-1f3fd", 17}, Tone{"-1f3fe", 7}}) {
        int found = 0;
        // Each match adds 1, since ends_with yields a bool. A name such as 1f46e-1f3fc counts for
        // the first suffix only.
        for (const engine::SheetInfo* sheet : emojiSheets())
            for (const engine::FrameName& entry : sheet->frameIndex) found += entry.name.ends_with(tone.suffix);
        EXPECT_EQ(found, tone.frames) << tone.suffix;
    }
}

}  // namespace
}  // namespace game
