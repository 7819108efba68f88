/*
 * Checks the plan that a dealer makes for a level: its number, layout, table size, gems and time
 * bonus. In arenas A and B the score picks the level through a list of thresholds, so most tests
 * loop over a table of those screens and compare it with the game's own list of play screens. A
 * request goes into planLevel, and the resulting plan goes on to layBoard where the board itself
 * matters. Many expected values are worked out from the rules and layout catalogues, so a changed
 * layout needs thresholds that still fit it.
 */
#include "game/play/BoardDealer.h"
#include "game/play/PlayScreenList.h"
#include "game/play/arenaA/ArenaAScreens.h"
#include "game/play/arenaA/ArenaARules.h"
#include "game/play/arenaB/ArenaBScreens.h"
#include "game/play/arenaB/ArenaBRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const game::LayoutArea area{0.0, 0.0, 675.0, 1422.0, 675.0, 1422.0};

// Each call makes a new generator with the same start value, so a test can ask for a plan again
// and the same numbers are drawn.
game::LevelPlan plan(const game::PlayScreenConfig& config, const game::DealRequest& request) {
    engine::Random random(3);
    return config.dealer->planLevel(request, random, area);
}

// The screens whose score picks their level, with the rules and layouts
// their dealers are built from.
struct ScoreBandScreen {
    std::string_view sceneName;
    // Rules and catalogue are references to the shared objects, not copies. The band test compares
    // the catalogue's address to recognise arena A.
    const game::ScoreBandRules& rules;
    const game::LayoutCatalogue& catalogue;
};

// The loops below cover just the screens listed here, so a new one has to be added by hand.
const ScoreBandScreen scoreBandScreens[] = {
    {game::sceneNames::playScreenA1, game::playScreenA1Rules, game::arenaA::catalogue},
    {game::sceneNames::playScreenA2, game::playScreenA2Rules, game::arenaA::catalogue},
    {game::sceneNames::playScreenA3, game::playScreenA3Rules, game::arenaA::catalogue},
    {game::sceneNames::playScreenA, game::playScreenARules, game::arenaA::catalogue},
    {game::sceneNames::playScreenB1, game::playScreenB1Rules, game::arenaB::catalogue},
    {game::sceneNames::playScreenB2, game::playScreenB2Rules, game::arenaB::catalogue},
    {game::sceneNames::playScreenB, game::playScreenBRules, game::arenaB::catalogue},
};

TEST(BoardDealer, EveryScoreBandScreenIsInTheTableWithItsLevels) {
    for (const ScoreBandScreen& screen : scoreBandScreens) {
        SCOPED_TRACE(std::string(screen.sceneName));
        const game::PlayScreenConfig& row = game::playScreenNamed(screen.sceneName);
        // Both checks fail if a screen's row was built from rules with another number of levels or
        // another size of first layout.
        EXPECT_EQ(row.totalLevels(), screen.rules.totalLevels());
        EXPECT_EQ(row.dealer->tableSizeOfFirstLevel(), screen.catalogue.facts(screen.rules.firstLayout).tableSize);
    }
}

// A game without a revive reaches each level exactly as the board before it
// is played down to its last emoji, one tap a point band; arena A's first
// layout holds two emoji, so its level lasts two boards. A full arena's last
// level has no end, a short game ends at its last threshold.
TEST(BoardDealer, EveryScoreBandIsOneFullBoardOfItsLayout) {
    for (const ScoreBandScreen& screen : scoreBandScreens) {
        SCOPED_TRACE(std::string(screen.sceneName));
        const game::PlayScreenConfig& row = game::playScreenNamed(screen.sceneName);
        const auto& changes = screen.rules.levelChanges;
        // A threshold ends a level. A short game has one for each level, a full arena one fewer
        // because its last level goes on.
        EXPECT_EQ(static_cast<int>(changes.size()), screen.rules.totalLevels() - (row.isFullArena() ? 1 : 0));
        int previous = 0;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const int layout = screen.rules.firstLayout + static_cast<int>(i);
            // With two emoji there is one tap to a board, so two boards on this layout are worth
            // two taps.
            const int boards = &screen.catalogue == &game::arenaA::catalogue && layout == 1 ? 2 : 1;
            // The last emoji is not tapped, so a board with n slots gives n - 1 taps.
            const int fullBoard = row.arena->pointsPerTap * (screen.catalogue.facts(layout).slots - 1);
            EXPECT_EQ(changes[i] - previous, boards * fullBoard) << "layout " << layout;
            const int level = static_cast<int>(i) + 1;
            // The threshold itself already belongs to the next level. At a short game's last
            // threshold the result is one past its levels.
            EXPECT_EQ(game::levelForScore(changes, changes[i] - 1), level);
            EXPECT_EQ(game::levelForScore(changes, changes[i]), level + 1);
            previous = changes[i];
        }
    }
}

TEST(BoardDealer, EachLevelPlaysTheNextLayoutWithItsTableSizeAndGems) {
    for (const ScoreBandScreen& screen : scoreBandScreens) {
        SCOPED_TRACE(std::string(screen.sceneName));
        const game::PlayScreenConfig& row = game::playScreenNamed(screen.sceneName);
        game::DealRequest request;
        for (int level = 1; level <= screen.rules.totalLevels(); ++level) {
            // Entry 0 ends level 1, so level 2 begins there and level L begins at entry L - 2.
            // Level 1 has no entry of its own and begins at 0. The index also fits a full arena,
            // whose last level begins at its last entry.
            request.score = level == 1 ? 0 : screen.rules.levelChanges[static_cast<std::size_t>(level - 2)];
            const game::LevelPlan dealt = plan(row, request);
            const game::LayoutFacts facts = screen.catalogue.facts(screen.rules.firstLayout + level - 1);
            EXPECT_EQ(dealt.levelNumber, level);
            EXPECT_EQ(dealt.layout, screen.rules.firstLayout + level - 1);
            EXPECT_EQ(dealt.tableSize, facts.tableSize) << level;
            EXPECT_EQ(dealt.boardNumberTable.size(), static_cast<std::size_t>(facts.tableSize - 1)) << level;
            EXPECT_EQ(dealt.lifeGems, facts.lifeGems) << level;
        }
    }
}

// Loops over the game's own list instead of the table above, so a full arena whose level is not
// picked by its score is covered too.
TEST(BoardDealer, ASavedEmojiCountIsClampedToTheFirstBoardOfEveryFullArena) {
    for (const game::PlayScreenConfig& row : game::playScreens) {
        if (!row.isFullArena()) continue;
        SCOPED_TRACE(std::string(row.sceneName));
        game::DealRequest request;
        request.useSavedState = true;
        request.savedEmojiCount = 500;  // a replaced record can hold any number
        const game::LevelPlan first = plan(row, request);
        EXPECT_TRUE(first.consumesSavedState);
        EXPECT_EQ(first.tableSize, row.dealer->tableSizeOfFirstLevel());
        EXPECT_EQ(first.boardNumberTable.size(), static_cast<std::size_t>(first.tableSize - 1));

        // The smallest count that is still used: 2 emoji make a table size of 3.
        request.savedEmojiCount = 2;
        EXPECT_EQ(plan(row, request).tableSize, 3);

        request.savedEmojiCount = 1;  // too few to shape a board: the level's own board
        const game::LevelPlan full = plan(row, request);
        EXPECT_FALSE(full.consumesSavedState);
        EXPECT_EQ(full.tableSize, row.dealer->tableSizeOfFirstLevel());
    }
}

TEST(BoardDealer, PastAShortGamesLastThresholdOnlyAReviveDealsAndThenTheLastLevel) {
    for (const ScoreBandScreen& screen : scoreBandScreens) {
        const game::PlayScreenConfig& row = game::playScreenNamed(screen.sceneName);
        if (row.isFullArena()) continue;
        SCOPED_TRACE(std::string(screen.sceneName));
        game::DealRequest request;
        request.score = screen.rules.levelChanges.back();
        // A size chosen for the test, which an empty deal has to hand back unchanged.
        request.tableSize = 13;
        const game::LevelPlan empty = plan(row, request);
        EXPECT_TRUE(empty.isEmptyDeal);
        // Screens may differ in whether an empty deal is reported, so the expected value comes
        // from the rules.
        EXPECT_EQ(empty.isReported, screen.rules.reportsEmptyDeals);
        EXPECT_EQ(empty.tableSize, 13);
        EXPECT_EQ(empty.lifeGems, 0);
        engine::Random random(3);
        EXPECT_TRUE(row.dealer->layBoard(empty, random, area).empty());

        // A layout without a revive variant deals its normal board, and pays.
        request.reviveEmojiCount = 2;
        // The score is still past the last threshold, so the revive count alone brings a board
        // back. The level is held at the last one instead of going one past it, and gems are paid
        // only when the layout has no revive board.
        const game::LevelPlan revive = plan(row, request);
        const game::LayoutFacts last = screen.catalogue.facts(screen.rules.firstLayout + row.totalLevels() - 1);
        EXPECT_FALSE(revive.isEmptyDeal);
        EXPECT_EQ(revive.isReviveBoard, last.hasReviveBoard);
        EXPECT_EQ(revive.levelNumber, row.totalLevels());
        EXPECT_EQ(revive.lifeGems, last.hasReviveBoard ? 0 : last.lifeGems);
        EXPECT_GE(row.dealer->layBoard(revive, random, area).size(), 1u);
    }
}

// Changes one condition at a time while asking for the same kind of plan, so each result can be
// traced to that condition.
TEST(BoardDealer, ATimeBonusNeedsARunningCountdownAndAnUnsetFlag) {
    const game::PlayScreenConfig& arenaA = game::playScreenNamed(game::sceneNames::playScreenA);
    game::DealRequest request;
    request.score = 110;  // level 7
    EXPECT_FALSE(plan(arenaA, request).timeBonus);
    // The stars move although no countdown is running, so they do not depend on the bonus.
    EXPECT_TRUE(plan(arenaA, request).movesStars);
    request.isCountdownRunning = true;
    ASSERT_TRUE(plan(arenaA, request).timeBonus);
    EXPECT_EQ(plan(arenaA, request).timeBonus->seconds, 70);
    // There is one flag for each bonus, in order. The first is now used, so level 7 gives nothing
    // more, while the bonus at level 12 has index 1 and is still free.
    request.timeBonusAdded = {true, false};
    EXPECT_FALSE(plan(arenaA, request).timeBonus);
    request.score = 340;  // level 12
    EXPECT_EQ(plan(arenaA, request).timeBonus->index, 1);
    EXPECT_FALSE(plan(game::playScreenNamed(game::sceneNames::playScreenA3), request).movesStars);
}

TEST(BoardDealer, TimeBonusesAreAFullArenasAndLevelOneLeavesTheBarAlone) {
    for (const ScoreBandScreen& screen : scoreBandScreens) {
        SCOPED_TRACE(std::string(screen.sceneName));
        const game::PlayScreenConfig& row = game::playScreenNamed(screen.sceneName);
        // Compares two truth values: a screen has no time bonuses exactly when it is not a full
        // arena.
        EXPECT_EQ(screen.rules.timeBonuses.empty(), !row.isFullArena());
        if (row.resumeKeys) {
            // Each bonus needs a stored flag, or a resumed game could not tell which ones were
            // already given.
            EXPECT_EQ(row.resumeKeys->timeBonusAdded.size(), screen.rules.timeBonuses.size());
        }
        EXPECT_EQ(screen.rules.progressWidths.front().measure, game::ProgressMeasure::unchanged);
    }
}

}  // namespace
