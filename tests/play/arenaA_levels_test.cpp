/*
 * Checks the fixed data behind the levels: slot and table sizes, revive variants, disc colours and
 * progress widths. Level rows are read through arenaALevel(), and widths through
 * progressWidthFor(), which combines a screen's rules, a level and an area. The last test ties the
 * stored width fractions of playScreenARules to the formula they follow, so changing one fraction
 * by hand breaks it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/SceneNames.h"
#include "game/play/arenaA/ArenaADiscColors.h"
#include "game/play/arenaA/ArenaALevel.h"
#include "game/play/arenaA/ArenaARules.h"

namespace game {
namespace {

TEST(ArenaALevels, LayoutRowsHoldOneMoreTableSizeThanSlotsAndRevivesFromLayoutSeven) {
    for (int layout = 1; layout <= arenaALayoutCount; ++layout) {
        EXPECT_EQ(arenaALevel(layout).tableSize, arenaALevel(layout).slots + 1) << layout;
        // Layouts 1 to 6 have no revive variant, so adding one means moving this limit.
        EXPECT_EQ(arenaALevel(layout).hasReviveVariant, layout >= 7) << layout;
    }
}

TEST(ArenaALevels, DiscsAlternateFromLevelThreeAfterTheNearDiscTurnsTealOnLevelTwo) {
    // Levels 1 and 2 fall outside the alternation: unchanged stands where no new colour is given,
    // and the near disc on level 2 is the sole change.
    EXPECT_EQ(arenaALevel(1).farDisc, DiscColor::unchanged);
    EXPECT_EQ(arenaALevel(1).nearDisc, DiscColor::unchanged);
    EXPECT_EQ(arenaALevel(2).farDisc, DiscColor::unchanged);
    EXPECT_EQ(arenaALevel(2).nearDisc, DiscColor::teal);
    for (int layout = 3; layout <= arenaALayoutCount; ++layout) {
        // Odd levels have a teal far disc and a lilac near one, and even levels the reverse. Level
        // 2's teal near disc already fits, so each disc changes colour at each later step.
        const DiscColor far = layout % 2 == 1 ? DiscColor::teal : DiscColor::lilac;
        const DiscColor near = layout % 2 == 1 ? DiscColor::lilac : DiscColor::teal;
        EXPECT_EQ(arenaALevel(layout).farDisc, far) << layout;
        EXPECT_EQ(arenaALevel(layout).nearDisc, near) << layout;
    }
    EXPECT_EQ(discColor(DiscColor::teal, true), (engine::Color{0.0, 0.3, 0.25}));
    EXPECT_EQ(discColor(DiscColor::lilac, false), (engine::Color{0.88, 0.75, 0.91}));
}

// One lookup and its result. An empty width means that the rules give no width for that level, and
// screen serves just to label failures.
struct WidthCase {
    const char* screen;
    const ScoreBandRules* rules;
    int level;
    std::optional<double> width;
};

TEST(ArenaALevels, ProgressWidthsUseTheVisibleOrTheFullContentWidth) {
    // The visible width is 700 and the content width 650, so each case shows which one applies:
    // level 3 on A gives 0.047 * 700 = 32.9, and level 4 gives 0.063 * 650 = 40.95.
    constexpr LayoutArea area{-25.0, 0.0, 700.0, 1400.0, 650.0, 1400.0};
    const std::vector<WidthCase> cases{
        {"A", &playScreenARules, 1, std::nullopt},  {"A", &playScreenARules, 2, 0.032 * 700},
        {"A", &playScreenARules, 3, 0.047 * 700},   {"A", &playScreenARules, 4, 0.063 * 650},
        {"A", &playScreenARules, 19, 0.3 * 650},    {"A", &playScreenARules, 20, std::nullopt},
        {"A1", &playScreenA1Rules, 1, std::nullopt}, {"A1", &playScreenA1Rules, 3, 0.12 * 700},
        {"A1", &playScreenA1Rules, 4, 0.18 * 650},   {"A1", &playScreenA1Rules, 6, 0.3 * 650},
        {"A2", &playScreenA2Rules, 2, 0.075 * 650},  {"A2", &playScreenA2Rules, 5, 0.3 * 650},
        {"A3", &playScreenA3Rules, 4, 0.225 * 650},  {"A3", &playScreenA3Rules, 6, std::nullopt},
    };
    for (const WidthCase& row : cases) {
        SCOPED_TRACE(std::string(row.screen) + " level " + std::to_string(row.level));
        const std::optional<double> width = progressWidthFor(*row.rules, row.level, area);
        // Both must be present or both absent, which makes it valid to read the two values below.
        ASSERT_EQ(width.has_value(), row.width.has_value());
        if (width) {
            EXPECT_DOUBLE_EQ(*width, *row.width);
        }
    }
}

TEST(ArenaALevels, ArenaAWidthsAreThreeTenthsOfTheLevelOverNineteen) {
    for (int level = 2; level <= 19; ++level) {
        // Rounds to three decimals: for level 4, 0.3 * 4 / 19 = 0.06316 becomes 0.063.
        const double expected = std::round(0.3 * level / 19 * 1000) / 1000;
        // Entry 0 belongs to level 1, hence level - 1. The formula starts at level 2, because
        // level 1 has no width.
        EXPECT_DOUBLE_EQ(playScreenARules.progressWidths[static_cast<std::size_t>(level - 1)].fraction, expected)
            << level;
    }
}

}  // namespace
}  // namespace game
