/*
 * Calls the rules behind the game over scene as plain functions, with no engine or scene running,
 * so a failure points at a rule and not at its wiring. The first four tests pair inputs with
 * expected answers, many of them chosen where an answer changes. The last three follow one
 * sequence: totalsAdded compares the record from before a game was counted with the one after it,
 * and applyRevive subtracts that difference again.
 */
#include "game/SceneNames.h"
#include "game/screens/GameOverRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using game::RevivePrice;
namespace keys = game::keys;

TEST(RevivePrice, DependsOnTheSecondsLeft) {
    struct Case {
        int secondsLeft;
        RevivePrice price;
    };
    // The rows stand on both sides of each change: 0 and 1, 10 and 11, 15 and 16. Zero seconds
    // gets the same {10, 0} as 16 and more, so the price does not simply fall as the time left
    // grows.
    const Case cases[] = {{0, {10, 0}},  {1, {30, 10}},  {10, {30, 10}}, {11, {20, 5}},
                          {15, {20, 5}}, {16, {10, 0}}, {19, {10, 0}},  {20, {10, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        EXPECT_EQ(game::revivePrice(c.secondsLeft), c.price);
    }
}

TEST(ReviveOffer, NeedsABalanceThatCoversThePriceAndAPlayScreen) {
    EXPECT_TRUE(game::isReviveOffered(30, 5, game::sceneNames::playScreenA1));   // exactly the price
    EXPECT_FALSE(game::isReviveOffered(29, 5, game::sceneNames::playScreenA1));  // short by one
    // At 12 seconds the price is 20, so the 29 gems that fell one short of 30 at 5 seconds are
    // enough here.
    EXPECT_TRUE(game::isReviveOffered(29, 12, game::sceneNames::playScreenA1));
    EXPECT_TRUE(game::isReviveOffered(10, 0, game::sceneNames::playScreenB));
    // The balance covers any price in the table above, so only the scene can be the reason for the
    // refusal.
    EXPECT_FALSE(game::isReviveOffered(100, 20, game::sceneNames::tutorialScreen));
}

TEST(ReplaySeconds, FollowsTheSceneNameWithThirtyForAnyOther) {
    struct Case {
        std::string scene;
        int seconds;
    };
    const Case cases[] = {{game::sceneNames::playScreenA1, 30},
                          {game::sceneNames::playScreenA2, 60},
                          {game::sceneNames::playScreenA3, 80},
                          {game::sceneNames::playScreenA, 30},
                          {game::sceneNames::playScreenB1, 80},
                          {game::sceneNames::playScreenB2, 85},
                          {game::sceneNames::playScreenB, 120},
                          {game::sceneNames::playScreenC1, 100},
                          {game::sceneNames::playScreenC, 300},
                          {game::sceneNames::tutorialScreen, 30},
                          {"", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(game::replaySeconds(c.scene), c.seconds);
    }
}

TEST(ConsentRedirect, OnlyForACountedGameOnARecordNeverAgreed) {
    struct Case {
        bool agreed;
        int gamesPlayed;
        std::string from;
        bool redirects;
    };
    // The later rows each break at least one condition of the first: agreed already, no game
    // counted, or a game that came from the tutorial.
    const Case cases[] = {{false, 1, game::sceneNames::playScreenA1, true},
                          {true, 1, game::sceneNames::playScreenA1, false},
                          {false, 0, game::sceneNames::playScreenA1, false},
                          {false, 5, game::sceneNames::tutorialScreen, false},
                          {true, 0, game::sceneNames::tutorialScreen, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " agreed " + std::to_string(c.agreed) + " games " + std::to_string(c.gamesPlayed));
        EXPECT_EQ(game::shouldRedirectToConsent(c.agreed, c.gamesPlayed, c.from), c.redirects);
    }
}

TEST(ReviveTotals, TakesBackOnlyWhatTheRemovalAdded) {
    game::GameRecord before;
    before.set(keys::inGameAnalyticsTotalGamePlayed, 4);
    before.set(keys::inGameAnalyticsTotalScore, 300);
    game::GameRecord after = before;
    after.set(keys::inGameAnalyticsTotalGamePlayed, 5);
    after.set(keys::inGameAnalyticsTotalScore, 345);

    const game::TotalsAdded added = game::totalsAdded(before, after);
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(added, (game::TotalsAdded{1, 45}));
    game::applyRevive(after, 0, added);
    // The counted game is undone exactly: 5 - 1 = 4 games and 345 - 45 = 300 points, so what
    // earlier games added stays.
    EXPECT_EQ(after.get(keys::inGameAnalyticsTotalGamePlayed), 4);
    EXPECT_EQ(after.get(keys::inGameAnalyticsTotalScore), 300);
    EXPECT_EQ(after.get(keys::inGameAnalyticsTotalLifeGems), 0);
}

TEST(ReviveTotals, AnUncountedGameTakesNothingBackFromANewRecord) {
    const game::GameRecord untouched;
    game::GameRecord record = untouched;
    const game::TotalsAdded added = game::totalsAdded(untouched, record);
    // Two equal records differ by nothing, so the revive below leaves both totals at 0 instead of
    // taking them to -1 or lower.
    EXPECT_EQ(added, (game::TotalsAdded{0, 0}));
    game::applyRevive(record, 5, added);
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalGamePlayed), 0);
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalScore), 0);
}

// Values written by another program may sit anywhere in int's range.
TEST(ReviveTotals, TotalsAtTheEndsOfTheRangeNeverOverflow) {
    game::GameRecord before;
    before.set(keys::inGameAnalyticsTotalGamePlayed, std::numeric_limits<int>::min());
    before.set(keys::inGameAnalyticsTotalScore, -1);
    game::GameRecord after;
    after.set(keys::inGameAnalyticsTotalGamePlayed, std::numeric_limits<int>::max());
    after.set(keys::inGameAnalyticsTotalScore, std::numeric_limits<int>::max());

    const game::TotalsAdded added = game::totalsAdded(before, after);
    // Neither true difference fits an int: the games differ by 4294967295 and the scores by
    // 2147483648, one too many. Both are held at the largest int.
    EXPECT_EQ(added, (game::TotalsAdded{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}));
    game::applyRevive(before, 0, added);
    // Subtracting would leave both totals far below zero, and for the games below int's range as
    // well, so the result stops at 0.
    EXPECT_EQ(before.get(keys::inGameAnalyticsTotalGamePlayed), 0);
    EXPECT_EQ(before.get(keys::inGameAnalyticsTotalScore), 0);
}

}  // namespace
