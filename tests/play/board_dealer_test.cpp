#include "game/play/BoardDealer.h"
#include "game/play/arenaA/PlayScreenConfigsA.h"

#include <gtest/gtest.h>

namespace {

const game::LayoutArea area{0.0, 0.0, 675.0, 1422.0, 675.0, 1422.0};

game::LevelPlan plan(const game::PlayScreenConfig& config, const game::DealRequest& request) {
    engine::Random random(3);
    return config.dealer->planLevel(request, random, area);
}

TEST(BoardDealer, ASavedEmojiCountIsClampedToTheLevelsSlots) {
    game::DealRequest request;
    request.useSavedState = true;
    request.savedEmojiCount = 99;
    const game::LevelPlan first = plan(game::playScreenAConfig, request);
    EXPECT_EQ(first.tableSize, 3);
    EXPECT_EQ(first.boardNumberTable.size(), 2u);
    EXPECT_TRUE(first.consumesSavedState);

    request.savedEmojiCount = 1;  // too few to shape a board
    const game::LevelPlan full = plan(game::playScreenAConfig, request);
    EXPECT_FALSE(full.consumesSavedState);
    EXPECT_EQ(full.tableSize, 3);
}

TEST(BoardDealer, PastTheLastThresholdOnlyAReviveDealsAndThenTheLastLevel) {
    game::DealRequest request;
    request.score = 230;
    request.tableSize = 13;
    const game::LevelPlan empty = plan(game::playScreenA2Config, request);
    EXPECT_TRUE(empty.isEmptyDeal);
    EXPECT_EQ(empty.tableSize, 13);

    request.reviveEmojiCount = 0;
    const game::LevelPlan revive = plan(game::playScreenA2Config, request);
    EXPECT_FALSE(revive.isEmptyDeal);
    EXPECT_EQ(revive.levelNumber, 5);
    EXPECT_TRUE(revive.isReviveBoard);
    engine::Random random(3);
    EXPECT_GE(game::playScreenA2Config.dealer->layBoard(revive, random, area).size(), 1u);
}

TEST(BoardDealer, ATimeBonusNeedsARunningCountdownAndAnUnsetFlag) {
    game::DealRequest request;
    request.score = 110;  // level 7
    EXPECT_FALSE(plan(game::playScreenAConfig, request).timeBonus);
    EXPECT_TRUE(plan(game::playScreenAConfig, request).movesStars);
    request.isCountdownRunning = true;
    ASSERT_TRUE(plan(game::playScreenAConfig, request).timeBonus);
    EXPECT_EQ(plan(game::playScreenAConfig, request).timeBonus->seconds, 70);
    request.timeBonusAdded = {true, false};
    EXPECT_FALSE(plan(game::playScreenAConfig, request).timeBonus);
    request.score = 340;  // level 12
    EXPECT_EQ(plan(game::playScreenAConfig, request).timeBonus->index, 1);
    EXPECT_FALSE(plan(game::playScreenA3Config, request).movesStars);
}

}  // namespace
