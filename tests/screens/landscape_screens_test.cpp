#include "game/SceneNames.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using testing_support::GameWindow;
using testing_support::ScreenPixels;

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;
// A jump in color a player sees as an edge; neighbours in a gradient differ by a level or two.
constexpr int stepLevel = 30;
// A star or a button's outline may cross an edge on a few rows; a seam crosses them all.
constexpr int rowsAllowedToStep = screenHeight / 50;

struct LandscapeCase {
    const char* name;
    const char* scene;
    bool isNightMode;
    bool isPaused;
};

// Rows where the color jumps between a pixel of the column's edge and the
// bar's pixel beside it.
int rowsThatStep(const ScreenPixels& shot, int edge, int beside) {
    int rows = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const ScreenPixels::Rgb a = shot.pixel(edge, y);
        const ScreenPixels::Rgb b = shot.pixel(beside, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > stepLevel) ++rows;
    }
    return rows;
}

class LandscapeWindow : public ::testing::Test {
protected:
    // The whole game in a 1920x1080 window, opened on the case's scene.
    ScreenPixels show(const LandscapeCase& screen) {
        game::GameRecord record = GameWindow::settledRecord();
        record.set(game::keys::gameSettingsNightMode, screen.isNightMode);
        window = std::make_unique<GameWindow>(screenWidth, screenHeight, record, screen.scene);
        column = window->metrics().screenArea;
        window->engine.advance(3000);
        if (screen.isPaused) {
            window->engine.key({"back", "down"});
            window->engine.key({"back", "up"});
            window->engine.advance(1000);
        }
        return window->capture();
    }

    std::unique_ptr<GameWindow> window;
    engine::PixelArea column;
};

class LandscapeScreens : public LandscapeWindow, public ::testing::WithParamInterface<LandscapeCase> {};

TEST_P(LandscapeScreens, TheBarsGoOnFromTheColumnsEdgesWithoutASeam) {
    const ScreenPixels shot = show(GetParam());
    ASSERT_TRUE(shot.isLoaded());
    ASSERT_EQ(shot.width(), screenWidth);
    ASSERT_EQ(column, (engine::PixelArea{656, 0, 607, 1080}));
    const int right = column.left + column.width - 1;
    EXPECT_LE(rowsThatStep(shot, column.left, column.left - 1), rowsAllowedToStep) << "left edge";
    EXPECT_LE(rowsThatStep(shot, right, right + 1), rowsAllowedToStep) << "right edge";
}

TEST_F(LandscapeWindow, TheCongratulationsGradientRunsOnToTheWindowsEdges) {
    const ScreenPixels shot = show({"Congratulations", game::sceneNames::congratScreen, false, false});
    ASSERT_TRUE(shot.isLoaded());
    // The gradient runs down, so above the ring of poppers each row is one color.
    for (int y : {2, 150, 300}) {
        const ScreenPixels::Rgb middle = shot.pixel(screenWidth / 2, y);
        for (int x : {2, screenWidth - 3}) {
            const ScreenPixels::Rgb bar = shot.pixel(x, y);
            EXPECT_LE(std::abs(bar.r - middle.r) + std::abs(bar.g - middle.g) + std::abs(bar.b - middle.b), 6)
                << x << ", " << y;
        }
    }
}

TEST_F(LandscapeWindow, ABarsCornerShowsTheGrownNearDiscNotTheFarOneBelowIt) {
    // Arena C's discs differ in color; the near one covers the column once grown.
    const ScreenPixels shot = show({"ArenaC", game::sceneNames::playScreenC, true, false});
    ASSERT_TRUE(shot.isLoaded());
    const ScreenPixels::Rgb corner = shot.pixel(screenWidth - 5, screenHeight - 5);
    const ScreenPixels::Rgb edge = shot.pixel(column.left + column.width - 1, screenHeight - 5);
    EXPECT_LE(std::abs(corner.r - edge.r) + std::abs(corner.g - edge.g) + std::abs(corner.b - edge.b), 24);
}

INSTANTIATE_TEST_SUITE_P(Screens, LandscapeScreens,
                         ::testing::Values(LandscapeCase{"Menu", game::sceneNames::menuScreen, false, false},
                                           LandscapeCase{"MenuAtNight", game::sceneNames::menuScreen, true, false},
                                           LandscapeCase{"PlayScreen", game::sceneNames::playScreenA, false, false},
                                           LandscapeCase{"PauseOverlay", game::sceneNames::playScreenA, true, true},
                                           LandscapeCase{"Congratulations", game::sceneNames::congratScreen, false,
                                                         false}),
                         [](const ::testing::TestParamInfo<LandscapeCase>& screen) { return screen.param.name; });

}  // namespace
