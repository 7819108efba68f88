/*
 * Runs the real game over screen on the test world's engine, with a fake play screen before and
 * after it. Removing the fake screen writes a counted game into the record, so the tests can tell
 * whether the game over screen removes it before reading that record. endTheGame takes a test to
 * the point where the buttons show, or to the consent scene if agreeToConsent was not called
 * first. The tests then tap controls and compare the saved record, the parameters given to the
 * next scene and the scene that is current.
 */
#include "game/SceneNames.h"
#include "game/screens/GameOverScreen.h"
#include "tests/screens/ScreenTestWorld.h"
#include "tests/support/ScriptedGameService.h"

#include <optional>

namespace {

namespace keys = game::keys;

class GameOverScreen : public screentest::ScreenTestWorld {
protected:
    GameOverScreen() {
        registerScreen<game::GameOverScreen>(game::sceneNames::gameOverScreen);
        registerFakePlayScreen(game::sceneNames::playScreenA1);
        // The play screen's removal counts the game, as a counted game's would.
        playLog.onDestroy = [this] {
            // The hook changes a copy of the record, so nothing counts until saveRecord. The 45
            // points equal the fromScore that endTheGame passes, which is why a revive brings the
            // total score back to 0.
            game::GameRecord counted = record();
            counted.set(keys::inGameAnalyticsTotalGamePlayed, counted.get(keys::inGameAnalyticsTotalGamePlayed) + 1);
            counted.set(keys::inGameAnalyticsTotalScore, counted.get(keys::inGameAnalyticsTotalScore) + 45);
            // This balance is 30 whatever endTheGame is given; the offer of a revive follows the
            // gemNumberFrom parameter instead, as the test with 29 gems shows.
            counted.set(keys::inGameAnalyticsTotalLifeGems, 30);
            saveRecord(counted);
        };
    }
    // Starts a game and moves on to the game over scene with the given time and gems. The last
    // advance outlasts the 400 ms transition, so the buttons can be tapped on return.
    void endTheGame(int secondsLeft, int lifeGems = 30) {
        go(game::sceneNames::playScreenA1, params());
        engine.advance(20);
        engine.scenes.gotoScene(game::sceneNames::gameOverScreen, engine::SceneEffect::fromBottom, 400,
                                params()
                                    .set("fromGameScreen", std::string(game::sceneNames::playScreenA1))
                                    .set("fromScore", 45.0)
                                    .set("gemNumberFrom", static_cast<double>(lifeGems))
                                    .set("emojiSavedFrom", 9.0)
                                    .set("timeLeftFrom", static_cast<double>(secondsLeft))
                                    .set("emojiTableFrom", 4.0)
                                    .set("levelNumberFrom", 3.0));
        engine.advance(500);
    }
    // Must run before endTheGame: a counted game on a record without this flag leads to the
    // consent scene, where there is no revive or replay to tap.
    void agreeToConsent() {
        game::GameRecord agreed = record();
        agreed.set(keys::consentPopUpShownOnce, true);
        saveRecord(agreed);
    }
};

TEST_F(GameOverScreen, RemovesThePlaySceneBeforeReadingTheRecord) {
    // Only the removal makes this the first counted game, which leads to consent.
    endTheGame(5);
    EXPECT_EQ(playLog.destroys, 1);
    // A record read before the removal would still hold 0 games, and the rule for consent would
    // then leave the player on the game over scene.
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::consentPopUpScreen);
}

TEST_F(GameOverScreen, ARevivePaysAndWritesTheRecordBeforeTheSceneChange) {
    agreeToConsent();
    std::optional<game::GameRecord> seenByThePlayScreen;
    // The hook runs for the first game and again for the revived one, so the optional ends up
    // holding the record as the revived play screen found it.
    playLog.onCreate = [&] { seenByThePlayScreen = record(); };
    endTheGame(5);
    ASSERT_TRUE(tapControl("reviveButton"));

    ASSERT_TRUE(seenByThePlayScreen);
    EXPECT_EQ(seenByThePlayScreen->get(keys::inGameAnalyticsTotalLifeGems), 0);  // 30 gems, price 30
    // The removal had made these 1 and 45; the revive takes both back, because the same game goes
    // on and will be counted when it really ends.
    EXPECT_EQ(seenByThePlayScreen->get(keys::inGameAnalyticsTotalGamePlayed), 0);
    EXPECT_EQ(seenByThePlayScreen->get(keys::inGameAnalyticsTotalScore), 0);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::playScreenA1);
    EXPECT_EQ(playLog.lastShowParams.number("scoreTo"), 45.0);
    // The 5 seconds left plus the 10 that go with a price of 30.
    EXPECT_EQ(playLog.lastShowParams.number("playTimeTo"), 15.0);
    EXPECT_EQ(playLog.lastShowParams.number("emojiTableFrom"), 4.0);
    EXPECT_EQ(playLog.lastShowParams.number("overlayFrom"), 0.0);
}

// Each of the three spent-gems achievements steps by the revive's price.
TEST_F(GameOverScreen, AReviveWhileSignedInStepsTheSpentGemsAchievements) {
    testing_support::ScriptedGameService service;
    globalData.gameService = &service;
    agreeToConsent();
    game::GameRecord signedIn = record();
    signedIn.set(keys::gpgsDataUserPref, "logged in");
    saveRecord(signedIn);
    endTheGame(5);
    ASSERT_TRUE(tapControl("reviveButton"));
    const std::vector<std::string> spent{"increment achievement.lifeGemsSpent1 30",
                                         "increment achievement.lifeGemsSpent2 30",
                                         "increment achievement.lifeGemsSpent3 30"};
    // The whole list is compared, so an extra call or another order fails too.
    EXPECT_EQ(service.calls, spent);
    // The scripted service is a local and dies with the test body, while globalData lives on, so
    // the pointer is put back first.
    globalData.gameService = &engine::noGameService();
}

TEST_F(GameOverScreen, AReviveTapTwiceChargesOnce) {
    agreeToConsent();
    endTheGame(20);  // price 10
    engine::Node* revive = control("reviveButton");
    ASSERT_NE(revive, nullptr);
    // The point is worked out before the first tap, as the button may be gone or moved by the
    // second. No time passes between the taps, so the second arrives while the scene is being
    // left.
    const engine::Point at = engine.displayList.worldTransform(revive->self).apply({0.0, 0.0});
    for (int tap = 0; tap < 2; ++tap) {
        engine.touch(engine::TouchPhase::began, 1, at.x, at.y);
        engine.touch(engine::TouchPhase::ended, 1, at.x, at.y);
    }
    // One charge leaves 30 - 10 = 20; a second would leave 10.
    EXPECT_EQ(record().get(keys::inGameAnalyticsTotalLifeGems), 20);
}

TEST_F(GameOverScreen, AShareTapWhileLeavingShowsNoPopUpOverTheNextScene) {
    for (const std::string leave : {"reviveButton", "replayButton", "menuButton"}) {
        SCOPED_TRACE(leave);
        agreeToConsent();
        // With 20 seconds left the price is 10, so the revive button is there for the first turn
        // of the loop.
        endTheGame(20);
        ASSERT_TRUE(tapControl(leave));
        ASSERT_TRUE(tapControl("share"));
        EXPECT_TRUE(engine.displayList.get(engine.topLayer())->children.empty());
        // Gives the scene change time to finish before the next turn starts another game.
        engine.advance(600);
    }
}

TEST_F(GameOverScreen, OffersNoReviveWhenTheBalanceIsShortAndReplaysWithItsSeconds) {
    agreeToConsent();
    endTheGame(5, 29);  // price 30
    EXPECT_EQ(control("reviveButton"), nullptr);
    ASSERT_TRUE(tapControl("replayButton"));
    engine.advance(500);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::playScreenA1);
    EXPECT_EQ(playLog.lastShowParams.number("scoreTo"), 0.0);
    // A replay starts afresh with the scene's own 30 seconds and a score of 0, not with the 5
    // seconds left.
    EXPECT_EQ(playLog.lastShowParams.number("playTimeTo"), 30.0);
    EXPECT_EQ(record().get(keys::inGameAnalyticsTotalGamePlayed), 1);  // a replay takes nothing back
}

TEST_F(GameOverScreen, AfterTheTutorialOnlyTheMenuButtonShows) {
    // No play scene comes first and no time left is passed, so the screen has to open without
    // either. The record has no agreement, yet a game from the tutorial does not lead to consent.
    engine.scenes.gotoScene(game::sceneNames::gameOverScreen, engine::SceneEffect::none, 0,
                            params()
                                .set("fromGameScreen", std::string(game::sceneNames::tutorialScreen))
                                .set("fromScore", -3.0)
                                .set("gemNumberFrom", 0.0)
                                .set("emojiSavedFrom", 2.0));
    engine.advance(20);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::gameOverScreen);
    EXPECT_NE(control("menuButton"), nullptr);
    EXPECT_EQ(control("reviveButton"), nullptr);
    EXPECT_EQ(control("replayButton"), nullptr);
    EXPECT_EQ(control("share"), nullptr);
}

}  // namespace
