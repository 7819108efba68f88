#include "tests/support/PlayDriver.h"

#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"
#include "game/record/GameRecordKeys.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

// The five resume keys of arena B: seconds, bonus given, level, score, emoji left.
void saveGameB(PlayDriver& driver, int secondsLeft, bool bonusGiven, int level, int score, int emojiLeft) {
    driver.saveGame(game::playScreenNamed(game::sceneNames::playScreenB), {secondsLeft, {bonusGiven}, level, score, emojiLeft});
}

int secondsShown(const PlayDriver& driver) {
    const engine::Node* text = driver.engine.displayList.get(driver.play().view().secondsText);
    return text ? std::stoi(text->text.text) : -1;
}

TEST(ArenaBPlay, AContinuedLevelSevenBoardWaitsForTheNextBoardToGiveItsBonus) {
    PlayDriver driver;
    saveGameB(driver, 50, false, 7, 450, 3);
    driver.enter(game::sceneNames::playScreenB);
    const game::PlayState& state = driver.play().state();
    EXPECT_EQ(state.levelNumber, 7);
    EXPECT_EQ(driver.play().board().size(), 3u);  // the emoji left, in layout 7's first slots
    EXPECT_EQ(state.secondsLeft, 50);             // no bonus on the first board of a showing
    driver.advance(300);
    while (state.score < 462) {
        ASSERT_TRUE(driver.tapTarget());
        driver.advance(150);
    }
    ASSERT_EQ(driver.play().board().size(), 20u);  // a normal level-7 board, dealt while the clock runs
    EXPECT_EQ(state.timeBonusAdded, (std::vector<bool>{true}));
    EXPECT_GE(state.secondsLeft, 208);
    EXPECT_EQ(secondsShown(driver), state.secondsLeft);
    const int afterBonus = state.secondsLeft;

    // The board after it adds nothing.
    for (int tap = 0; tap < 19; ++tap) {
        ASSERT_TRUE(driver.tapTarget());
        driver.advance(150);
    }
    ASSERT_EQ(state.levelNumber, 8);
    driver.advance(200);
    EXPECT_GE(state.secondsLeft, afterBonus - 4);
    EXPECT_LE(state.secondsLeft, afterBonus);
}

TEST(ArenaBPlay, ASavedGameWithItsBonusGivenNeverGetsItAgain) {
    PlayDriver driver;
    saveGameB(driver, 50, true, 7, 456, 2);
    driver.enter(game::sceneNames::playScreenB);
    driver.advance(300);
    ASSERT_TRUE(driver.tapTarget());  // one left: the board check deals a full level-7 board
    driver.advance(150);
    ASSERT_EQ(driver.play().board().size(), 20u);
    EXPECT_EQ(driver.play().state().secondsLeft, 50);
}

// The last correct tap lands after one board check and before the game loop
// finds the clock at 0: the due board never comes.
TEST(ArenaBPlay, ATimeOutWithABoardDueDealsNothingMore) {
    PlayDriver driver;
    saveGameB(driver, 2, false, 6, 438, 2);  // the next board would be level 7 with its 160 seconds
    driver.enter(game::sceneNames::playScreenB);
    const int gemsBefore = driver.play().state().gemNumber;
    driver.advance(2450);
    ASSERT_EQ(driver.play().state().secondsLeft, 0);
    ASSERT_FALSE(driver.play().state().isEnding);
    ASSERT_TRUE(driver.tapTarget());
    driver.advance(100);
    EXPECT_TRUE(driver.play().state().isEnding);
    EXPECT_EQ(driver.play().board().size(), 1u);
    ASSERT_FALSE(driver.tapTarget() && driver.play().state().emojiSavedNumber != 1);  // the blocker takes it
    driver.advance(2500);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    EXPECT_EQ(driver.lastArrivalParams.number("timeLeftFrom"), 0.0);
    EXPECT_EQ(driver.lastArrivalParams.number("emojiTableFrom"), 1.0);
    EXPECT_EQ(driver.lastArrivalParams.number("gemNumberFrom"), static_cast<double>(gemsBefore));
    EXPECT_EQ(driver.lastArrivalParams.number("levelNumberFrom"), 6.0);
}

TEST(ArenaBPlay, TheRemovalWritesTheFiveResumeKeysAndACompletedGameAFreshStart) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenB);
    driver.advance(700);
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(driver.tapTarget());
        driver.advance(150);
    }
    ASSERT_TRUE(driver.tapWrongEmoji());
    driver.advance(2000);
    ASSERT_EQ(driver.arrivals,
              (std::vector<std::string>{game::sceneNames::gameOverScreen}));  // which removed the screen
    const int secondsLeft = static_cast<int>(*driver.lastArrivalParams.number("timeLeftFrom"));
    game::GameRecord stored = driver.storedRecord();
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftB), secondsLeft);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastScoreB), 18);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastLevelB), 1);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastTableSizeB), 8);  // the wrongly tapped one included
    EXPECT_FALSE(stored.get(keys::inGameAnalyticsSecondIncrementAddedB));
    EXPECT_EQ(stored.get(keys::inGameAnalyticsMaxLevelReachedB), 1);

    // Played to the end, the game is not continued on the next visit.
    driver.enter(game::sceneNames::playScreenB);
    EXPECT_EQ(driver.play().state().score, 18);
    driver.advance(300);
    driver.playCorrectly();
    ASSERT_EQ(driver.arrivals.back(), game::sceneNames::congratScreen);
    driver.engine.scenes.removeScene(game::sceneNames::playScreenB);
    stored = driver.storedRecord();
    EXPECT_TRUE(stored.get(keys::inGameAnalyticsGameCompletedB));
    EXPECT_EQ(stored.get(keys::inGameAnalyticsMaxLevelReachedB), 15);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsTimeLeftB), 120);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastScoreB), 0);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastLevelB), 1);
    EXPECT_EQ(stored.get(keys::inGameAnalyticsLastTableSizeB), 12);
    driver.enter(game::sceneNames::playScreenB);
    EXPECT_EQ(driver.play().state().score, 0);
    EXPECT_EQ(driver.play().board().size(), 11u);
}

}  // namespace
