#include "game/play/BoardDealer.h"
#include "game/play/arenaB/ArenaBCatalogue.h"
#include "game/play/arenaB/PlayScreenConfigsB.h"

#include <gtest/gtest.h>

namespace {

const game::LayoutArea phone{0.0, 0.0, 720.0, 1280.0, 720.0, 1280.0};

game::LevelPlan plan(const game::DealRequest& request) {
    engine::Random random(3);
    return game::playScreenBConfig.dealer->planLevel(request, random, phone);
}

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
        EXPECT_FALSE(plan(request).farDiscColour);
        EXPECT_FALSE(plan(request).nearDiscColour);
        request.score = 60;
        EXPECT_FALSE(plan(request).farDiscColour);
        EXPECT_EQ(plan(request).nearDiscColour, game::arenaBGreen(night));
        request.score = 132;  // level 3, odd
        EXPECT_EQ(plan(request).farDiscColour, game::arenaBGreen(night));
        EXPECT_EQ(plan(request).nearDiscColour, game::arenaBPink(night));
        request.score = 990;  // level 14, even
        EXPECT_EQ(plan(request).farDiscColour, game::arenaBPink(night));
        EXPECT_EQ(plan(request).nearDiscColour, game::arenaBGreen(night));
    }
    EXPECT_EQ(game::arenaBGreen(false), (engine::Color{0.86, 0.93, 0.78}));
    EXPECT_EQ(game::arenaBPink(true), (engine::Color{0.53, 0.05, 0.31}));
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
    request.reviveEmojiCount = 4;
    const game::LevelPlan revive = plan(request);
    EXPECT_TRUE(revive.isReviveBoard);
    EXPECT_FALSE(revive.timeBonus);
    EXPECT_EQ(revive.lifeGems, 0);
    EXPECT_TRUE(revive.movesStars);  // stars move on level 7's revive boards too
    EXPECT_FALSE(plan(atScore(558)).timeBonus);
}

TEST(ArenaBDealing, ASavedCountIsClampedToTheLayoutsSlots) {
    game::DealRequest request = atScore(0);
    request.useSavedState = true;
    for (int saved : {500, 11}) {
        request.savedEmojiCount = saved;  // a replaced record can hold any number
        const game::LevelPlan first = plan(request);
        EXPECT_TRUE(first.consumesSavedState);
        EXPECT_EQ(first.tableSize, 12) << saved;
        EXPECT_EQ(first.boardNumberTable.size(), 11u) << saved;
    }
    request.savedEmojiCount = 5;
    EXPECT_EQ(plan(request).tableSize, 6);
    request.savedEmojiCount = 1;
    EXPECT_FALSE(plan(request).consumesSavedState);
}

}  // namespace
