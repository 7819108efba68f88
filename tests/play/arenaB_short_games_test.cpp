/*
 * Plays the short games on screens B1 and B2 through PlayDriver, with a saved arena B game already
 * in the record. The first test enters each screen with different scene parameters and checks
 * whether a fresh game or a revive starts. The second plays until a wrong tap ends the game and
 * reads the stored record back, to show that statistics are written while arena B's resume values
 * stay as they were.
 */
#include "tests/support/PlayDriver.h"

#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"
#include "game/record/GameRecordKeys.h"
#include "tests/support/ReadFileText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

// A saved arena B game that no short game may continue or touch.
void saveArenaBGame(PlayDriver& driver) {
    // These values differ from what a short game starts with, so a game continued by mistake would
    // show up as 50 seconds, level 7 or score 450.
    driver.saveGame(game::playScreenNamed(game::sceneNames::playScreenB), {50, {true}, 7, 450, 3});
    // The record is read back after saveGame and then changed, so the maximum level is added to
    // the saved game instead of replacing it.
    game::GameRecord record = driver.storedRecord();
    record.set(keys::inGameAnalyticsMaxLevelReachedB, 9);
    driver.writeRecord(record);
}

// fewestEmoji and mostEmoji are equal for a fresh board, whose size is fixed; a revive board may
// draw any number from the emoji left up to all slots.
struct StartCase {
    const char* name;
    const char* scene;
    engine::SceneParams params;  // laid over the menu's scoreTo 0 and overlayFrom 0
    int score;
    int seconds;
    int level;
    std::size_t fewestEmoji;
    std::size_t mostEmoji;
    int gemsPaid;
};

engine::SceneParams entry(double scoreTo, double playTimeTo, double emojiTableFrom = 0.0) {
    engine::SceneParams params;
    params.set("scoreTo", scoreTo).set("playTimeTo", playTimeTo).set("emojiTableFrom", emojiTableFrom);
    return params;
}

// Score, seconds and emoji left look just like a revive here. Only overlayFrom 1 tells the screen
// to start afresh, so B1 must show score 0 and 80 seconds, not 50 and 10.
engine::SceneParams overlayReplay() {
    engine::SceneParams params = entry(50.0, 10.0, 3.0);
    params.set("overlayFrom", 1.0);
    return params;
}

TEST(ArenaBShortGames, EveryEntryButARevivePlaysAFreshGameOnTheScreensOwnClock) {
    // A revive needs a score above 0: entry(0, 10, 3) starts fresh with 80 seconds, while
    // entry(186, 25, 5) keeps 186 points and 25 seconds. On B1, 186 lies between 132 and 209, so
    // it is level 3 with 5 to 14 emoji. Fresh games ignore playTimeTo, and a revive with 0 seconds
    // keeps the 0.
    const StartCase cases[] = {
        {"menu", game::sceneNames::playScreenB1, entry(0, 120), 0, 80, 1, 11, 11, 2},
        {"game-over replay", game::sceneNames::playScreenB1, entry(0, 80), 0, 80, 1, 11, 11, 2},
        {"pause overlay replay", game::sceneNames::playScreenB1, overlayReplay(), 0, 80, 1, 11, 11, 2},
        {"revive of a game without a correct tap", game::sceneNames::playScreenB1, entry(0, 10, 3), 0, 80, 1, 11, 11,
         2},
        {"revive on level 3", game::sceneNames::playScreenB1, entry(186, 25, 5), 186, 25, 3, 5, 14, 0},
        {"menu", game::sceneNames::playScreenB2, entry(0, 120), 0, 85, 1, 13, 13, 2},
        {"pause overlay replay", game::sceneNames::playScreenB2, overlayReplay(), 0, 85, 1, 13, 13, 2},
        {"revive on layout 7 adds no seconds", game::sceneNames::playScreenB2, entry(72, 30, 5), 72, 30, 2, 5, 20, 0},
        {"revive with no seconds", game::sceneNames::playScreenB2, entry(100, 0, 3), 100, 0, 2, 3, 20, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.name);
        PlayDriver driver;
        saveArenaBGame(driver);
        driver.enter(c.scene, c.params);
        const game::PlayEngine& play = driver.play();
        const game::PlayState& state = play.state();
        EXPECT_EQ(state.score, c.score);
        EXPECT_EQ(state.secondsLeft, c.seconds);
        EXPECT_EQ(state.levelNumber, c.level);
        EXPECT_EQ(driver.engine.displayList.get(play.view().levelNumberText)->text.text,
                  std::to_string(c.level) + "/5");
        EXPECT_GE(play.board().size(), c.fewestEmoji);
        EXPECT_LE(play.board().size(), c.mostEmoji);
        // The count starts at 20; a fresh first board pays 2 gems and a revive board none.
        EXPECT_EQ(state.gemNumber, 20 + c.gemsPaid);
        EXPECT_EQ(state.tapCounter, 0);
        EXPECT_EQ(state.emojiSavedNumber, 0);
    }
}

TEST(ArenaBShortGames, AGameWritesOnlyItsStatisticsAndLeavesArenaBsSavedGame) {
    for (const char* scene : {game::sceneNames::playScreenB1, game::sceneNames::playScreenB2}) {
        SCOPED_TRACE(scene);
        PlayDriver driver;
        saveArenaBGame(driver);
        const std::filesystem::path file = driver.folder / "gameData.json";
        const std::string before = testing_support::readFileText(file);

        // One tap is not a game: the record stays as it was, byte for byte.
        driver.enter(scene);
        driver.advance(700);
        ASSERT_TRUE(driver.tapTarget());
        driver.advance(150);
        driver.engine.scenes.removeScene(scene);
        EXPECT_EQ(testing_support::readFileText(file), before);

        driver.enter(scene);
        driver.advance(700);
        // The target has to be read before the tap, which moves the game on to another one; it is
        // the index of the per-emoji counter checked below.
        const int first = *driver.target();
        ASSERT_TRUE(driver.tapTarget());
        driver.advance(150);
        ASSERT_TRUE(driver.tapWrongEmoji());
        driver.advance(2000);
        ASSERT_EQ(driver.arrivals,
                  (std::vector<std::string>{game::sceneNames::gameOverScreen}));  // which removed the screen
        EXPECT_EQ(driver.lastArrivalParams.text("fromGameScreen"), scene);
        const game::GameRecord stored = driver.storedRecord();
        // One game, 6 points and 20 + 2 = 22 gems: the earlier visit with a single tap has added
        // nothing to the totals.
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalGamePlayed), 1);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalScore), 6);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTotalLifeGems), 22);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsBlipbashed, first), 1);
        // From here to the maximum level, the expected values are those that saveArenaBGame
        // stored.
        EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftB), 50);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsLastScoreB), 450);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsLastLevelB), 7);
        EXPECT_EQ(stored.get(keys::inGameAnalyticsLastTableSizeB), 3);
        EXPECT_TRUE(stored.get(keys::inGameAnalyticsSecondIncrementAddedB));
        EXPECT_EQ(stored.get(keys::inGameAnalyticsMaxLevelReachedB), 9);
        EXPECT_FALSE(stored.get(keys::inGameAnalyticsGameCompletedB1));
        EXPECT_FALSE(stored.get(keys::inGameAnalyticsGameCompletedB2));
    }
}

}  // namespace
