#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/SceneNames.h"
#include "game/play/arenaA/ArenaADiscColours.h"
#include "game/play/arenaA/ArenaALevel.h"
#include "game/play/arenaA/ArenaARules.h"

namespace game {
namespace {

struct ScoreCase {
    int score;
    int level;
    int tableSize;
    int lifeGems;
};

TEST(ArenaALevels, ScoreGivesLevelTableSizeAndGemsAcrossEveryThreshold) {
    const std::vector<ScoreCase> cases{
        {0, 1, 3, 0},     {9, 1, 3, 0},      {10, 2, 4, 0},    {19, 2, 4, 0},    {20, 3, 5, 1},    {34, 3, 5, 1},
        {35, 4, 6, 1},    {54, 4, 6, 1},     {55, 5, 7, 1},    {79, 5, 7, 1},    {80, 6, 8, 1},    {109, 6, 8, 1},
        {110, 7, 9, 1},   {144, 7, 9, 1},    {145, 8, 10, 1},  {184, 8, 10, 1},  {185, 9, 11, 1},  {229, 9, 11, 1},
        {230, 10, 13, 1}, {284, 10, 13, 1},  {285, 11, 13, 1}, {339, 11, 13, 1}, {340, 12, 14, 2}, {399, 12, 14, 2},
        {400, 13, 16, 2}, {469, 13, 16, 2},  {470, 14, 16, 2}, {539, 14, 16, 2}, {540, 15, 16, 2}, {609, 15, 16, 2},
        {610, 16, 17, 2}, {684, 16, 17, 2},  {685, 17, 17, 2}, {759, 17, 17, 2}, {760, 18, 21, 2}, {854, 18, 21, 2},
        {855, 19, 26, 2}, {5000, 19, 26, 2},
    };
    for (const ScoreCase& row : cases) {
        SCOPED_TRACE("score " + std::to_string(row.score));
        const int level = levelForScore(playScreenARules.levelChanges, row.score);
        EXPECT_EQ(level, row.level);
        EXPECT_EQ(arenaALevel(level).tableSize, row.tableSize);
        EXPECT_EQ(arenaALevel(level).lifeGems, row.lifeGems);
    }
}

TEST(ArenaALevels, ShortGamesRunOutOfLevelsAtTheirLastThreshold) {
    struct Edge {
        const ScoreBandRules* rules;
        int lastScore;
    };
    for (const Edge& edge :
         {Edge{&playScreenA1Rules, 110}, Edge{&playScreenA2Rules, 230}, Edge{&playScreenA3Rules, 345}}) {
        SCOPED_TRACE(std::string(edge.rules->sceneName));
        EXPECT_EQ(levelForScore(edge.rules->levelChanges, 0), 1);
        EXPECT_EQ(levelForScore(edge.rules->levelChanges, edge.lastScore - 1), edge.rules->totalLevels);
        EXPECT_EQ(levelForScore(edge.rules->levelChanges, edge.lastScore), edge.rules->totalLevels + 1);
    }
}

// Each level lasts exactly one board of its layout played down to one emoji
// (layout 1: two boards), on every screen.
TEST(ArenaALevels, EveryThresholdGapIsTheScoreSpanOfItsLayout) {
    for (const ScoreBandRules* rules : {&playScreenARules, &playScreenA1Rules, &playScreenA2Rules, &playScreenA3Rules}) {
        SCOPED_TRACE(std::string(rules->sceneName));
        int previous = 0;
        for (std::size_t i = 0; i < rules->levelChanges.size(); ++i) {
            const int layout = rules->firstLayout + static_cast<int>(i);
            const int span = arenaALevel(layout).scoreSpan;
            EXPECT_EQ(rules->levelChanges[i] - previous, span) << "layout " << layout;
            EXPECT_EQ(span, layout == 1 ? 10 : rules->pointsPerTap * (arenaALevel(layout).slots - 1));
            previous = rules->levelChanges[i];
        }
    }
}

TEST(ArenaALevels, LayoutRowsHoldOneMoreTableSizeThanSlotsAndRevivesFromLayoutSeven) {
    for (int layout = 1; layout <= arenaALayoutCount; ++layout) {
        EXPECT_EQ(arenaALevel(layout).tableSize, arenaALevel(layout).slots + 1) << layout;
        EXPECT_EQ(arenaALevel(layout).hasReviveVariant, layout >= 7) << layout;
    }
}

TEST(ArenaALevels, DiscsAlternateFromLevelThreeAfterTheNearDiscTurnsTealOnLevelTwo) {
    EXPECT_EQ(arenaALevel(1).farDisc, DiscColour::unchanged);
    EXPECT_EQ(arenaALevel(1).nearDisc, DiscColour::unchanged);
    EXPECT_EQ(arenaALevel(2).farDisc, DiscColour::unchanged);
    EXPECT_EQ(arenaALevel(2).nearDisc, DiscColour::teal);
    for (int layout = 3; layout <= arenaALayoutCount; ++layout) {
        const DiscColour far = layout % 2 == 1 ? DiscColour::teal : DiscColour::lilac;
        const DiscColour near = layout % 2 == 1 ? DiscColour::lilac : DiscColour::teal;
        EXPECT_EQ(arenaALevel(layout).farDisc, far) << layout;
        EXPECT_EQ(arenaALevel(layout).nearDisc, near) << layout;
    }
    EXPECT_EQ(discColour(DiscColour::teal, true), (engine::Color{0.0, 0.3, 0.25}));
    EXPECT_EQ(discColour(DiscColour::lilac, false), (engine::Color{0.88, 0.75, 0.91}));
}

struct WidthCase {
    const ScoreBandRules* rules;
    int level;
    std::optional<double> width;
};

TEST(ArenaALevels, ProgressWidthsUseTheVisibleOrTheFullContentWidth) {
    constexpr LayoutArea area{-25.0, 0.0, 700.0, 1400.0, 650.0, 1400.0};
    const std::vector<WidthCase> cases{
        {&playScreenARules, 1, std::nullopt},  {&playScreenARules, 2, 0.032 * 700},
        {&playScreenARules, 3, 0.047 * 700},   {&playScreenARules, 4, 0.063 * 650},
        {&playScreenARules, 19, 0.3 * 650},    {&playScreenARules, 20, std::nullopt},
        {&playScreenA1Rules, 1, std::nullopt}, {&playScreenA1Rules, 3, 0.12 * 700},
        {&playScreenA1Rules, 4, 0.18 * 650},   {&playScreenA1Rules, 6, 0.3 * 650},
        {&playScreenA2Rules, 2, 0.075 * 650},  {&playScreenA2Rules, 5, 0.3 * 650},
        {&playScreenA3Rules, 4, 0.225 * 650},  {&playScreenA3Rules, 6, std::nullopt},
    };
    for (const WidthCase& row : cases) {
        SCOPED_TRACE(std::string(row.rules->sceneName) + " level " + std::to_string(row.level));
        const std::optional<double> width = progressWidthFor(*row.rules, row.level, area);
        ASSERT_EQ(width.has_value(), row.width.has_value());
        if (width) {
            EXPECT_DOUBLE_EQ(*width, *row.width);
        }
    }
}

TEST(ArenaALevels, ArenaAWidthsAreThreeTenthsOfTheLevelOverNineteen) {
    for (int level = 2; level <= 19; ++level) {
        const double expected = std::round(0.3 * level / 19 * 1000) / 1000;
        EXPECT_DOUBLE_EQ(playScreenARules.progressWidths[static_cast<std::size_t>(level - 1)].fraction, expected)
            << level;
    }
}

TEST(ArenaALevels, ScreenRowsNameTheirRunClockAndBonuses) {
    struct Row {
        const ScoreBandRules* rules;
        std::string_view name;
        int first;
        int last;
        int seconds;
    };
    for (const Row& row : {Row{&playScreenARules, game::sceneNames::playScreenA, 1, 19, 30},
                           Row{&playScreenA1Rules, game::sceneNames::playScreenA1, 1, 6, 30},
                           Row{&playScreenA2Rules, game::sceneNames::playScreenA2, 7, 11, 60},
                           Row{&playScreenA3Rules, game::sceneNames::playScreenA3, 12, 16, 80}}) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(row.rules->sceneName, row.name);
        EXPECT_EQ(row.rules->firstLayout, row.first);
        EXPECT_EQ(row.rules->lastLayout, row.last);
        EXPECT_EQ(row.rules->totalLevels, row.last - row.first + 1);
        EXPECT_EQ(row.rules->startingSeconds, row.seconds);
        EXPECT_EQ(row.rules->pointsPerTap, 5);
        EXPECT_EQ(static_cast<int>(row.rules->progressWidths.size()), row.rules->totalLevels);
        EXPECT_EQ(row.rules->progressWidths.front().measure, ProgressMeasure::unchanged);
        EXPECT_EQ(row.rules->timeBonuses.empty(), row.rules != &playScreenARules);
    }
    ASSERT_EQ(playScreenARules.timeBonuses.size(), 2u);
    EXPECT_EQ(playScreenARules.timeBonuses[0].level, 7);
    EXPECT_EQ(playScreenARules.timeBonuses[0].seconds, 70);
    EXPECT_EQ(playScreenARules.timeBonuses[1].level, 12);
    EXPECT_EQ(playScreenARules.timeBonuses[1].seconds, 160);
}

}  // namespace
}  // namespace game
