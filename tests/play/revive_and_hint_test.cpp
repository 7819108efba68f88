/*
 * Checks two things that depend on an earlier moment of play: a game revived after a wrong tap,
 * and the hand that guides a first-time player. The revive tests play to a chosen level, lose,
 * turn the game-over parameters into revive parameters and enter the same scene again with them.
 * The hint tests move the clock to either side of the 700 ms delay and count the hands on the
 * screen.
 */
#include "tests/support/PlayDriver.h"

#include "game/SceneNames.h"
#include "game/image/FirstGamePlaySheet.h"
#include "game/record/GameRecordKeys.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PlayDriver;
namespace keys = game::keys;

// Plays correct taps until the board shows `emojiLeft` emoji at `level`.
void playTo(PlayDriver& driver, int level, std::size_t emojiLeft) {
    // Both conditions are needed: a low level may already have few enough emoji, and the right
    // level starts with too many. For level 2 with 5 left, it plays through level 1 and then down
    // to five.
    while (driver.play().state().levelNumber < level || driver.play().board().size() > emojiLeft) {
        // A failed tap returns from this function, which also keeps the loop from running forever.
        ASSERT_TRUE(driver.tapTarget());
        // Long enough for the board check to deal the next board before the conditions are read
        // again.
        driver.advance(150);
    }
}

// Maps what the game-over screen received onto what a revive expects, with 10 seconds added: 28
// left becomes 38. The three numbers must be present, since they are dereferenced unchecked.
engine::SceneParams reviveFrom(const engine::SceneParams& gameOver) {
    engine::SceneParams revive;
    revive.set("scoreTo", *gameOver.number("fromScore"))
        .set("playTimeTo", *gameOver.number("timeLeftFrom") + 10.0)
        .set("emojiTableFrom", *gameOver.number("emojiTableFrom"));
    return revive;
}

struct ReviveCase {
    const char* scene;
    int level;
    std::size_t emojiLeft;
    bool showsExactly;  // a full arena's saved game holds only the emoji left
};

class Revives : public ::testing::TestWithParam<ReviveCase> {};

TEST_P(Revives, ARevivedBoardShowsAtLeastTheEmojiThatWereLeft) {
    const ReviveCase& c = GetParam();
    PlayDriver driver;
    driver.enter(c.scene);
    driver.advance(700);
    playTo(driver, c.level, c.emojiLeft);
    ASSERT_TRUE(driver.tapWrongEmoji());
    driver.advance(2200);
    ASSERT_EQ(driver.arrivals, (std::vector<std::string>{game::sceneNames::gameOverScreen}));
    // A copy, because the revived game ends in another arrival that replaces the driver's
    // parameters.
    const engine::SceneParams gameOver = driver.lastArrivalParams;
    EXPECT_EQ(gameOver.number("emojiTableFrom"), static_cast<double>(c.emojiLeft));
    const double gemsBefore = *gameOver.number("gemNumberFrom");
    // Read once the first game has reached the game-over screen, so the one game added below
    // belongs to the revive.
    const int gamesBefore = driver.storedRecord().get(keys::inGameAnalyticsTotalGamePlayed);

    driver.enter(c.scene, reviveFrom(gameOver));
    const game::PlayEngine& play = driver.play();
    EXPECT_EQ(play.state().score, *gameOver.number("fromScore"));
    EXPECT_EQ(play.state().levelNumber, c.level);
    // A full arena must show exactly the emoji left, such as 3 on level 8. A short game may lay
    // more than were left, but never fewer.
    if (c.showsExactly)
        EXPECT_EQ(play.board().size(), c.emojiLeft);
    else
        EXPECT_GE(play.board().size(), c.emojiLeft);
    EXPECT_EQ(play.state().gemNumber, gemsBefore);  // a revive board pays nothing

    // One wrong tap ends the revived game, and it is still counted.
    driver.advance(300);
    ASSERT_TRUE(driver.tapWrongEmoji());
    driver.advance(2000);
    EXPECT_EQ(driver.storedRecord().get(keys::inGameAnalyticsTotalGamePlayed), gamesBefore + 1);
}

// The cases are named after their scenes. GoogleTest needs such names to be unique within a suite
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ArenaA, Revives,
                         ::testing::Values(ReviveCase{game::sceneNames::playScreenA2, 2, 5, false},
                                           ReviveCase{game::sceneNames::playScreenA3, 3, 9, false},
                                           ReviveCase{game::sceneNames::playScreenA, 8, 3, true}),
                         [](const auto& test) { return std::string(test.param.scene); });

// Layout 5's two arcs, walked in either order on the revive board; the short
// games' revive boards walk layouts 3 and 7.
INSTANTIATE_TEST_SUITE_P(ArenaB, Revives,
                         ::testing::Values(ReviveCase{game::sceneNames::playScreenB, 5, 4, true},
                                           ReviveCase{game::sceneNames::playScreenB1, 3, 4, false},
                                           ReviveCase{game::sceneNames::playScreenB2, 2, 5, false}),
                         [](const auto& test) { return std::string(test.param.scene); });

// Counts the direct children of the current view that are drawn from the hint's sheet. The sheet
// is recognised by its address, so it must be the one shared object that firstGamePlaySheet()
// returns.
int hintHands(const PlayDriver& driver) {
    int hands = 0;
    const engine::Node* view = driver.engine.displayList.get(driver.screen()->view());
    for (engine::NodeHandle child : view->children) {
        const engine::Node* node = driver.engine.displayList.get(child);
        if (node && node->sheet && node->sheet->info == &game::firstGamePlaySheet()) ++hands;
    }
    return hands;
}

TEST(FirstTimeHint, AppearsAfter700MsAndEndsAfterThreeTaps) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenA1);
    driver.advance(690);
    EXPECT_EQ(hintHands(driver), 0);
    driver.advance(20);
    EXPECT_EQ(hintHands(driver), 1);

    for (int tap = 1; tap <= 3; ++tap) {
        ASSERT_TRUE(driver.tapTarget());
        // No time passes after the third tap, so the stored flag is checked at once. The first two
        // waits are longer than the 700 ms delay.
        driver.advance(tap < 3 ? 1300 : 0);
    }
    EXPECT_FALSE(driver.storedRecord().get(keys::gameSettingsFirstTimePlay));
    // Gives the last hand time to leave the screen; the longer wait after it shows that no new one
    // follows.
    driver.advance(700);
    EXPECT_EQ(hintHands(driver), 0);
    driver.advance(6000);
    EXPECT_EQ(hintHands(driver), 0);
}

TEST(FirstTimeHint, AQuickTapReplacesThePendingHint) {
    PlayDriver driver;
    driver.enter(game::sceneNames::playScreenA2);  // no hint on this screen
    driver.advance(1000);
    EXPECT_EQ(hintHands(driver), 0);

    PlayDriver hinted;
    hinted.enter(game::sceneNames::playScreenA1);
    hinted.advance(300);
    ASSERT_TRUE(hinted.tapTarget());
    // Now 700 ms after entry, when the first hint was due. The tap at 300 ms moved it to about
    // 1000 ms, so it appears during the next wait, which ends at 1100.
    hinted.advance(400);  // the first timer would have fired here
    EXPECT_EQ(hintHands(hinted), 0);
    hinted.advance(400);
    EXPECT_EQ(hintHands(hinted), 1);
    // A first timer that had survived the tap would have added a second hand by now.
    hinted.advance(5000);
    EXPECT_EQ(hintHands(hinted), 1);
}

}  // namespace
