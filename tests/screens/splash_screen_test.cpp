#include "game/screens/DevelopedByScreen.h"
#include "game/screens/MenuScreen.h"
#include "tests/screens/ScreenTestWorld.h"

namespace {

using SplashScreen = screentest::ScreenTestWorld;

TEST_F(SplashScreen, SetsItsBackgroundAndReachesTheMenuAt1500Ms) {
    registerScreen<game::DevelopedByScreen>("developedByScreen");
    registerScreen<game::MenuScreen>("menuScreen");
    engine.scenes.gotoScene("developedByScreen", engine::SceneEffect::crossFade, 500, params());
    EXPECT_EQ(backend.backgroundColor, (engine::Color{1.0, 0.99, 0.97, 1.0}));

    engine.advance(1490);
    EXPECT_EQ(engine.scenes.currentSceneName(), "developedByScreen");
    engine.advance(20);
    EXPECT_EQ(engine.scenes.currentSceneName(), "menuScreen");
}

TEST_F(SplashScreen, LeavingEarlyCancelsTheHandOver) {
    registerScreen<game::DevelopedByScreen>("developedByScreen");
    engine.scenes.gotoScene("developedByScreen", engine::SceneEffect::crossFade, 500, params());
    engine.advance(700);
    go("settingsScreen", params());
    engine.advance(2000);
    EXPECT_EQ(engine.scenes.currentSceneName(), "settingsScreen");
}

}  // namespace
