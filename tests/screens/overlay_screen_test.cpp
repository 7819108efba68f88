/*
 * Puts the pause overlay over a logged play screen and checks how each way out treats the paused
 * game. The constructor already pauses a game, so a test starts with the overlay up. The log's
 * counts of creates, pauses, resumes and destroys tell whether the old game went on, was dropped
 * or was built anew.
 */
#include "game/SceneNames.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/OverlayScreen.h"
#include "tests/screens/ScreenTestWorld.h"

namespace {

class OverlayScreen : public screentest::ScreenTestWorld {
protected:
    OverlayScreen() {
        registerScreen<game::OverlayScreen>(game::sceneNames::overlayScreen);
        registerScreen<game::MenuScreen>(game::sceneNames::menuScreen);
        registerScreen<game::GameOverScreen>(game::sceneNames::gameOverScreen);
        registerFakePlayScreen(game::sceneNames::playScreenA1);
        pauseAGame();
    }
    // A play screen with the pause overlay standing over it.
    void pauseAGame() {
        go(game::sceneNames::playScreenA1, params());
        engine.advance(20);
        engine.scenes.showOverlay(game::sceneNames::overlayScreen, engine::SceneEffect::fromTop, 400,
                                  params().set("fromGameScreen", std::string(game::sceneNames::playScreenA1)));
        // Outlasts the overlay's 400 ms slide, so its buttons are in place before a tap.
        engine.advance(450);
    }
};

TEST_F(OverlayScreen, EachButtonPausesOnceAndOnlyCancelResumes) {
    struct Case {
        std::string button;
        int resumes;
        std::string current;
        int playScenesMade;
    };
    const Case cases[] = {
        {"cancelButton", 1, game::sceneNames::playScreenA1, 1},
        {"menuButton", 0, game::sceneNames::menuScreen, 1},
        {"replayButton", 0, game::sceneNames::playScreenA1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Leaves the game paused by the constructor or by the case before, then clears the log, so
        // the counts below cover one pause alone. Replay then gives two creates: the paused game
        // and its successor.
        go(game::sceneNames::menuScreen, params());
        engine.advance(20);
        playLog = {};
        pauseAGame();

        ASSERT_TRUE(tapControl(c.button));
        engine.advance(600);
        EXPECT_EQ(playLog.pauses, 1);
        EXPECT_EQ(playLog.resumes, c.resumes);
        EXPECT_EQ(engine.scenes.currentSceneName(), c.current);
        EXPECT_EQ(engine.scenes.overlay(), nullptr);
        EXPECT_EQ(playLog.creates, c.playScenesMade);
    }
}

TEST_F(OverlayScreen, ReplayRebuildsThePlaySceneWithOverlayFromOne) {
    // No time passes between this tap and the next check, so the old scene must be destroyed at
    // once and not at the end of a transition.
    ASSERT_TRUE(tapControl("replayButton"));
    EXPECT_EQ(playLog.destroys, 1);  // the old game is written before the new one starts
    engine.advance(500);
    EXPECT_EQ(playLog.creates, 2);
    EXPECT_EQ(playLog.lastShowParams.number("overlayFrom"), 1.0);
    EXPECT_EQ(playLog.lastShowParams.text("languagePref"), "en");
}

TEST_F(OverlayScreen, APlayScreenThatEndsByItselfReachesGameOverWithoutAResume) {
    // The scene change starts while the overlay is up and without a tap on it, so none of its
    // buttons has the chance to close it.
    engine.scenes.gotoScene(game::sceneNames::gameOverScreen, engine::SceneEffect::fromBottom, 400,
                            params()
                                .set("fromGameScreen", std::string(game::sceneNames::playScreenA1))
                                .set("fromScore", 40.0)
                                .set("gemNumberFrom", 20.0)
                                .set("timeLeftFrom", 0.0));
    engine.advance(500);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::gameOverScreen);
    EXPECT_EQ(playLog.resumes, 0);
    EXPECT_EQ(playLog.destroys, 1);
    EXPECT_EQ(engine.scenes.overlay(), nullptr);
    EXPECT_NE(control("menuButton"), nullptr);
}

}  // namespace
