/*
 * Checks how a score becomes a level plan in arena B and in the two shorter games on screens B1
 * and B2. Each test fills a deal request, passes it through plan to the dealer of a screen's
 * config, and compares the fields of the plan that comes back. The tables hold scores on both
 * sides of each threshold, so a limit that shifts by one point fails. Only the last test goes on
 * to lay a board from its plan.
 */
#include "game/play/BoardDealer.h"
#include "game/play/arenaB/ArenaBScreens.h"
#include "game/play/arenaB/ArenaBDiscColors.h"
#include "game/play/arenaB/ArenaBRules.h"
#include "game/play/PlayScreenList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const game::LayoutArea phone{0.0, 0.0, 720.0, 1280.0, 720.0, 1280.0};

// Each call starts a new generator from seed 3, so tests can call plan again for every field they
// check instead of keeping the result.
game::LevelPlan plan(const game::DealRequest& request, const game::PlayScreenConfig& config = game::playScreenNamed(game::sceneNames::playScreenB)) {
    engine::Random random(3);
    return config.dealer->planLevel(request, random, phone);
}

// Starts with the clock running and one bonus not yet given, the state in which a bonus can be
// dealt. Tests that want it withheld change fields from here.
game::DealRequest atScore(int score) {
    game::DealRequest request;
    request.score = score;
    request.isCountdownRunning = true;
    request.timeBonusAdded = {false};
    return request;
}

TEST(ArenaBDealing, EachThresholdOpensTheNextLevelAndItsTableSize) {
    struct Edge {
        int score;
        int level;
        int tableSize;
    };
    // A level spans 6 * (tableSize - 2) points. Level 1 has size 12, so 6 * 10 = 60 points cover 0
    // to 59; level 2 adds 6 * 12 = 72 and ends at 131. The 9000 row checks that scores far past
    // the last threshold stay on level 15.
    const Edge edges[] = {
        {0, 1, 12},     {59, 1, 12},    {60, 2, 14},    {131, 2, 14},   {132, 3, 15},  {209, 3, 15},
        {210, 4, 18},   {305, 4, 18},   {306, 5, 13},   {371, 5, 13},   {372, 6, 14},  {443, 6, 14},
        {444, 7, 21},   {557, 7, 21},   {558, 8, 10},   {605, 8, 10},   {606, 9, 26},  {749, 9, 26},
        {750, 10, 9},   {791, 10, 9},   {792, 11, 13},  {857, 11, 13},  {858, 12, 9},  {899, 12, 9},
        {900, 13, 17},  {989, 13, 17},  {990, 14, 16},  {1073, 14, 16}, {1074, 15, 16}, {9000, 15, 16},
    };
    for (const Edge& edge : edges) {
        const game::LevelPlan dealt = plan(atScore(edge.score));
        EXPECT_EQ(dealt.levelNumber, edge.level) << edge.score;
        EXPECT_EQ(dealt.tableSize, edge.tableSize) << edge.score;
        EXPECT_EQ(dealt.boardNumberTable.size(), static_cast<std::size_t>(edge.tableSize - 1)) << edge.score;
        EXPECT_EQ(dealt.lifeGems, 2) << edge.score;
        EXPECT_EQ(dealt.movesStars, edge.level == 1 || edge.level == 7) << edge.score;
        // progressWidth is empty on level 1 and must not be dereferenced there. After that it
        // grows by 0.02 of the width per level: 28.8 on level 2, 216 on level 15.
        if (edge.level == 1)
            EXPECT_FALSE(dealt.progressWidth);
        else
            EXPECT_NEAR(*dealt.progressWidth, 0.02 * edge.level * 720.0, 1e-9) << edge.score;
    }
}

TEST(ArenaBDealing, LayoutTwoGreensTheNearDiscThenTheDiscsAlternate) {
    for (bool night : {false, true}) {
        game::DealRequest request = atScore(0);
        request.nightMode = night;
        EXPECT_FALSE(plan(request).farDiscColor);
        EXPECT_FALSE(plan(request).nearDiscColor);
        request.score = 60;
        EXPECT_FALSE(plan(request).farDiscColor);
        EXPECT_EQ(plan(request).nearDiscColor, game::arenaB::arenaBGreen(night));
        request.score = 132;  // level 3, odd
        EXPECT_EQ(plan(request).farDiscColor, game::arenaB::arenaBGreen(night));
        EXPECT_EQ(plan(request).nearDiscColor, game::arenaB::arenaBPink(night));
        request.score = 990;  // level 14, even
        EXPECT_EQ(plan(request).farDiscColor, game::arenaB::arenaBPink(night));
        EXPECT_EQ(plan(request).nearDiscColor, game::arenaB::arenaBGreen(night));
    }
    // The checks above take their expected colors from these same functions, so a wrong shade
    // would pass there. The literals pin one green and one pink.
    EXPECT_EQ(game::arenaB::arenaBGreen(false), (engine::Color{0.86, 0.93, 0.78}));
    EXPECT_EQ(game::arenaB::arenaBPink(true), (engine::Color{0.53, 0.05, 0.31}));
}

TEST(ArenaBDealing, TheBonusComesOnceWithARunningCountdownAndNeverOnAReviveBoard) {
    game::DealRequest request = atScore(444);
    ASSERT_TRUE(plan(request).timeBonus);
    EXPECT_EQ(plan(request).timeBonus->seconds, 160);
    EXPECT_EQ(plan(request).timeBonus->index, 0);
    request.timeBonusAdded = {true};
    EXPECT_FALSE(plan(request).timeBonus);
    request.timeBonusAdded = {false};
    request.isCountdownRunning = false;  // the first board of a showing
    EXPECT_FALSE(plan(request).timeBonus);
    request.isCountdownRunning = true;
    // The clock was set running again and the bonus is still open, so only the revive count can
    // withhold the bonus below.
    request.reviveEmojiCount = 4;
    const game::LevelPlan revive = plan(request);
    EXPECT_TRUE(revive.isReviveBoard);
    EXPECT_FALSE(revive.timeBonus);
    EXPECT_EQ(revive.lifeGems, 0);
    EXPECT_TRUE(revive.movesStars);  // stars move on level 7's revive boards too
    EXPECT_FALSE(plan(atScore(558)).timeBonus);
}

// Names a disc color without its day or night shade, so one table row serves both modes. untouched
// means the plan leaves the color unset, which discColor returns as nullopt.
enum class Disc { untouched, pink, green };

std::optional<engine::Color> discColor(Disc disc, bool night) {
    switch (disc) {
    case Disc::pink: return game::arenaB::arenaBPink(night);
    case Disc::green: return game::arenaB::arenaBGreen(night);
    case Disc::untouched: break;
    }
    return std::nullopt;
}

struct ShortEdge {
    const game::PlayScreenConfig* config;
    int score;
    int level;
    int tableSize;
    Disc far;
    Disc near;
    bool movesStars;
};

// The colors and star moves go with the layout, not with the level number.
TEST(ArenaBShortDealing, EachThresholdOpensTheNextLevelWithItsLayout) {
    const auto* b1 = &game::playScreenNamed(game::sceneNames::playScreenB1);
    const auto* b2 = &game::playScreenNamed(game::sceneNames::playScreenB2);
    using enum Disc;
    // B2's levels 1 to 5 have the table sizes of arena B's levels 6 to 10. Its level 2 therefore
    // has size 21, moves the stars and takes the disc colors of an odd level, because it uses
    // layout 7. The spans again are 6 * (tableSize - 2) points: 6 * 12 = 72 for B2's first level.
    const ShortEdge edges[] = {
        {b1, 0, 1, 12, untouched, untouched, true}, {b1, 59, 1, 12, untouched, untouched, true},
        {b1, 60, 2, 14, untouched, green, false},   {b1, 131, 2, 14, untouched, green, false},
        {b1, 132, 3, 15, green, pink, false},       {b1, 209, 3, 15, green, pink, false},
        {b1, 210, 4, 18, pink, green, false},       {b1, 305, 4, 18, pink, green, false},
        {b1, 306, 5, 13, green, pink, false},       {b1, 371, 5, 13, green, pink, false},
        {b2, 0, 1, 14, pink, green, false},         {b2, 71, 1, 14, pink, green, false},
        {b2, 72, 2, 21, green, pink, true},         {b2, 185, 2, 21, green, pink, true},
        {b2, 186, 3, 10, pink, green, false},       {b2, 233, 3, 10, pink, green, false},
        {b2, 234, 4, 26, green, pink, false},       {b2, 377, 4, 26, green, pink, false},
        {b2, 378, 5, 9, pink, green, false},        {b2, 419, 5, 9, pink, green, false},
    };
    for (const ShortEdge& edge : edges) {
        for (bool night : {false, true}) {
            SCOPED_TRACE(std::string(edge.config->sceneName) + " at " + std::to_string(edge.score) +
                         (night ? " by night" : " by day"));
            game::DealRequest request = atScore(edge.score);
            request.timeBonusAdded = {};
            request.nightMode = night;
            const game::LevelPlan dealt = plan(request, *edge.config);
            ASSERT_FALSE(dealt.isEmptyDeal);
            EXPECT_EQ(dealt.levelNumber, edge.level);
            EXPECT_EQ(dealt.tableSize, edge.tableSize);
            EXPECT_EQ(dealt.boardNumberTable.size(), static_cast<std::size_t>(edge.tableSize - 1));
            EXPECT_EQ(dealt.lifeGems, 2);
            EXPECT_FALSE(dealt.timeBonus);  // layout 7 included
            EXPECT_EQ(dealt.movesStars, edge.movesStars);
            EXPECT_EQ(dealt.farDiscColor, discColor(edge.far, night));
            EXPECT_EQ(dealt.nearDiscColor, discColor(edge.near, night));
            // Here the width counts the levels already passed: 54 on level 2 and 216 on level 5,
            // the same width that level 15 reaches in the full game.
            if (edge.level == 1)
                EXPECT_FALSE(dealt.progressWidth);
            else
                EXPECT_NEAR(*dealt.progressWidth, 0.075 * (edge.level - 1) * 720.0, 1e-9);
        }
    }
}

TEST(ArenaBShortDealing, AReviveBoardKeepsItsLevelsLookAndStarsButPaysNothing) {
    game::DealRequest request = atScore(72);  // level 2 of B2: layout 7
    request.timeBonusAdded = {};
    request.reviveEmojiCount = 5;
    const game::LevelPlan layoutSeven = plan(request, game::playScreenNamed(game::sceneNames::playScreenB2));
    EXPECT_TRUE(layoutSeven.isReviveBoard);
    EXPECT_TRUE(layoutSeven.movesStars);
    EXPECT_FALSE(layoutSeven.timeBonus);
    EXPECT_EQ(layoutSeven.lifeGems, 0);

    request.score = 132;  // level 3 of B1
    request.reviveEmojiCount = 4;
    const game::LevelPlan layoutThree = plan(request, game::playScreenNamed(game::sceneNames::playScreenB1));
    EXPECT_TRUE(layoutThree.isReviveBoard);
    EXPECT_EQ(layoutThree.levelNumber, 3);
    EXPECT_NEAR(*layoutThree.progressWidth, 0.15 * 720.0, 1e-9);
    EXPECT_EQ(layoutThree.farDiscColor, game::arenaB::arenaBGreen(false));
    EXPECT_EQ(layoutThree.nearDiscColor, game::arenaB::arenaBPink(false));
    engine::Random random(5);
    const std::size_t drawn = game::playScreenNamed(game::sceneNames::playScreenB1).dealer->layBoard(layoutThree, random, phone).size();
    // Size 15 gives 14 slots. At least the 4 emoji left must be drawn, but more slots may be
    // filled, so the count is checked as a range.
    EXPECT_GE(drawn, 4u);
    EXPECT_LE(drawn, 14u);
}

}  // namespace
