/*
 * Checks arena C's rules as plain functions, without a scene: which board comes next, how far the
 * progress bar reaches, where the cells lie and which colours the discs take. The level rules are
 * handed a set of levels, so the nine-level arena and the three-level short game go through the
 * same functions. A board's size is given as a table size, one more than its emoji, and an empty
 * optional means that there is nothing to deal or to change.
 */
#include "game/play/arenaC/ArenaCGrid.h"
#include "game/play/arenaC/ArenaCLevels.h"
#include "game/play/arenaC/ArenaCThemes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace game::arenaC;

struct DealCase {
    const char* name;
    // Must not be null, since the test dereferences it.
    const ArenaCLevels* levels;
    // The level reached so far, 0 before the first board. A new deal goes one level on, a saved
    // board keeps the level.
    int levelNumber;
    bool useSavedState;
    int savedEmojiCount;
    std::optional<BoardDeal> expected;
};

class ArenaCDeals : public ::testing::TestWithParam<DealCase> {};

TEST_P(ArenaCDeals, EachDealIsOneLevelOnOrTheSavedBoard) {
    const DealCase& deal = GetParam();
    const std::optional<BoardDeal> board =
        nextBoard(*deal.levels, deal.levelNumber, deal.useSavedState, deal.savedEmojiCount);
    ASSERT_EQ(board.has_value(), deal.expected.has_value());
    // The check above has shown that both are empty or both are filled, so testing one is enough
    // before reading either.
    if (!board) return;
    EXPECT_EQ(board->levelNumber, deal.expected->levelNumber);
    EXPECT_EQ(board->tableSize, deal.expected->tableSize);
    EXPECT_EQ(board->consumesSavedState, deal.expected->consumesSavedState);
}

// A saved count of 7 gives table size 8 and keeps level 5. A count of 26 is cut to 25 first, so
// its table size is 26 and not 27. A count of 1 is a played-out board: level 4 goes on to a full
// board at level 5, and the saved state is not consumed.
INSTANTIATE_TEST_SUITE_P(
    Table, ArenaCDeals,
    ::testing::Values(DealCase{"freshFirstBoard", &playScreenCLevels, 0, false, 0, BoardDeal{1, 26, false}},
                      DealCase{"eighthToNinth", &playScreenCLevels, 8, false, 0, BoardDeal{9, 26, false}},
                      DealCase{"nothingPastNine", &playScreenCLevels, 9, false, 0, std::nullopt},
                      DealCase{"savedBoardKeepsItsLevel", &playScreenCLevels, 5, true, 7, BoardDeal{5, 8, true}},
                      // The record's defaults: 26 left at level 1 is a full first board.
                      DealCase{"defaultsCountClampedTo25", &playScreenCLevels, 1, true, 26, BoardDeal{1, 26, true}},
                      DealCase{"playedOutBoardGoesOn", &playScreenCLevels, 4, true, 1, BoardDeal{5, 26, false}},
                      // A game left on its last board gets that board back.
                      DealCase{"savedLastBoard", &playScreenCLevels, 9, true, 6, BoardDeal{9, 7, true}},
                      DealCase{"completedGameGetsNoBoard", &playScreenCLevels, 9, true, 0, std::nullopt},
                      DealCase{"shortGameThird", &playScreenC1Levels, 2, false, 0, BoardDeal{3, 26, false}},
                      DealCase{"shortGameNoFourth", &playScreenC1Levels, 3, false, 0, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

// The bar grows by the same step from level 2 on and the last level fills
// its 0.3 content widths; level 1 and anything past the last leave it alone.
TEST(ArenaCLevels, TheBarGrowsByEvenStepsAndFillsOnTheLastLevel) {
    for (const ArenaCLevels* levels : {&playScreenCLevels, &playScreenC1Levels}) {
        SCOPED_TRACE(levels->totalLevels);
        EXPECT_FALSE(progressFactor(*levels, 1));
        EXPECT_FALSE(progressFactor(*levels, levels->totalLevels + 1));
        EXPECT_DOUBLE_EQ(*progressFactor(*levels, levels->totalLevels), 0.3);
        // Level 2 stands for two steps, so half its factor is one step: 0.0666 / 2 = 0.0333.
        const double step = *progressFactor(*levels, 2) / 2.0;
        // The last level is left out because it is set to 0.3 itself, not to 9 * 0.0333 = 0.2997.
        // In the short game level 3 is already the last, so the loop does not run.
        for (int level = 3; level < levels->totalLevels; ++level)
            EXPECT_NEAR(*progressFactor(*levels, level), step * level, 1e-12) << level;
    }
    // About L / 9 of the bar: 0.0333 a level, cut to four places.
    EXPECT_DOUBLE_EQ(*progressFactor(playScreenCLevels, 2), 0.0666);
}

TEST(ArenaCGrid, SlotsWalkRowByRowAndPulseAsACheckerboard) {
    const game::LayoutArea area{0.0, 0.0, 1000.0, 1000.0, 1000.0, 1000.0};
    int major = 0;
    // Of the 25 cells 13 are major and 12 are not, as on a checkerboard with major corners.
    for (int slot = 1; slot <= cellCount; ++slot) major += isMajorCell(cellOfSlot(slot)) ? 1 : 0;
    EXPECT_EQ(major, 13);
    EXPECT_EQ(cellOfSlot(7).row, 2);
    EXPECT_EQ(cellOfSlot(7).column, 2);
    EXPECT_TRUE(isMajorCell({2, 2}));
    EXPECT_FALSE(isMajorCell({2, 3}));
    // Opposite corner cells pin down both offset and spacing: a wrong spacing would leave cell (1,
    // 1) in place but move cell (5, 5).
    EXPECT_DOUBLE_EQ(cellX({1, 1}, area), 80.0);
    EXPECT_DOUBLE_EQ(cellX({5, 5}, area), 920.0);
    EXPECT_NEAR(cellY({1, 1}, area), 280.0, 1e-9);
    EXPECT_NEAR(cellY({5, 5}, area), 908.0, 1e-9);
}

// The first argument tells the two alternating deals apart. One has the blue disc near and the
// other has it far, and the yellow disc takes the other place.
TEST(ArenaCThemes, DealsAlternateYellowAndBlueInBothPalettes) {
    for (bool night : {false, true}) {
        const DiscTheme first = themeOfDeal(true, night);
        const DiscTheme second = themeOfDeal(false, night);
        EXPECT_EQ(first.nearDisc, blueDisc(night));
        EXPECT_EQ(second.farDisc, blueDisc(night));
        EXPECT_EQ(first.farDisc, second.nearDisc);
        EXPECT_NE(first.farDisc, first.nearDisc);
    }
    EXPECT_EQ(themeOfDeal(true, false).farDisc, (engine::Color{0.94, 0.96, 0.76}));
    EXPECT_EQ(themeOfDeal(true, true).farDisc, (engine::Color{0.51, 0.47, 0.1}));
}

}  // namespace
