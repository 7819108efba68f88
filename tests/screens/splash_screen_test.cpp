/*
 * Checks the opening screen's timed hand-over to the menu, and that leaving sooner cancels it.
 */
#include "game/SceneNames.h"
#include "game/screens/DevelopedByScreen.h"
#include "game/screens/MenuScreen.h"
#include "tests/screens/ScreenTestWorld.h"

namespace {

using SplashScreen = screentest::ScreenTestWorld;

// The colour is read before time moves, so it must be set as the scene changes. Stops at 1490 and
// 1510 then bracket the hand-over.
TEST_F(SplashScreen, SetsItsBackgroundAndReachesTheMenuAt1500Ms) {
    registerScreen<game::DevelopedByScreen>(game::sceneNames::developedByScreen);
    registerScreen<game::MenuScreen>(game::sceneNames::menuScreen);
    engine.scenes.gotoScene(game::sceneNames::developedByScreen, engine::SceneEffect::crossFade, 500, params());
    EXPECT_EQ(backend.backgroundColor, (engine::Color{1.0, 0.99, 0.97, 1.0}));

    engine.advance(1490);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::developedByScreen);
    engine.advance(20);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
}

// Leaves at 700 and runs 2000 more, well past 1500; a timer still alive would replace the settings
// screen with the menu.
TEST_F(SplashScreen, LeavingEarlyCancelsTheHandOver) {
    registerScreen<game::DevelopedByScreen>(game::sceneNames::developedByScreen);
    engine.scenes.gotoScene(game::sceneNames::developedByScreen, engine::SceneEffect::crossFade, 500, params());
    engine.advance(700);
    go(game::sceneNames::settingsScreen, params());
    engine.advance(2000);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::settingsScreen);
}

}  // namespace
