#include "game/SceneNames.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Pixels whose channels spread widely: the play buttons' orange and blue,
// not the pale backdrop and stars, between two columns.
int vividPixels(const ScreenPixels& shot, int left, int right) {
    int vivid = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = std::max(0, left); x < std::min(shot.width(), right); ++x) {
            const ScreenPixels::Rgb p = shot.pixel(x, y);
            if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 120) ++vivid;
        }
    return vivid;
}

class LandscapeWindow : public ::testing::Test {
protected:
    // The whole game in a 1920x1080 window, opened on the case's scene.
    ScreenPixels show(const LandscapeCase& screen) {
        game::GameRecord record = GameWindow::settledRecord();
        record.set(game::keys::gameSettingsNightMode, screen.isNightMode);
        // Every play button open, so each would draw at full strength wherever it stood.
        record.set(game::keys::inGameAnalyticsTotalGamePlayed, 1);
        for (const game::RecordKey<bool>* completed :
             {&game::keys::inGameAnalyticsGameCompletedA1, &game::keys::inGameAnalyticsGameCompletedA2,
              &game::keys::inGameAnalyticsGameCompletedA3, &game::keys::inGameAnalyticsGameCompletedB1,
              &game::keys::inGameAnalyticsGameCompletedB2})
            record.set(*completed, true);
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

TEST_F(LandscapeWindow, TheMenuStripShowsAndTakesTouchesOnlyInsideItsFrame) {
    const ScreenPixels shot = show({"Menu", game::sceneNames::menuScreen, false, false});
    ASSERT_TRUE(shot.isLoaded());
    // The strip's frame, 1.2 visible widths, reaches a tenth of them into each bar.
    const engine::ContentMetrics& metrics = window->metrics();
    const int reach = static_cast<int>(std::lround(0.1 * metrics.visibleWidth * metrics.scale));
    EXPECT_GT(vividPixels(shot, column.left, column.left + column.width), 0);
    EXPECT_EQ(vividPixels(shot, 0, column.left - reach - 1), 0) << "left bar";
    EXPECT_EQ(vividPixels(shot, column.left + column.width + reach + 1, screenWidth), 0) << "right bar";

    // B1 stands in the strip beyond its frame: a tap where it stands starts nothing.
    const engine::Node* button = window->findControl("playButtonB1");
    ASSERT_NE(button, nullptr);
    const engine::DisplayList::Box box = window->contentBox(*button);
    const double x = (box.left + box.right) / 2.0;
    const double y = (box.top + box.bottom) / 2.0;
    ASSERT_GT(x, metrics.visibleX(1.1));
    window->engine.touch(engine::TouchPhase::began, 1, x, y);
    window->engine.advance(50);
    window->engine.touch(engine::TouchPhase::ended, 1, x, y);
    window->engine.advance(1000);
    EXPECT_EQ(window->engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
}

TEST_F(LandscapeWindow, TheRewardedVideoStandInCoversTheBarsAsTheOtherVeilsDo) {
    show({"Menu", game::sceneNames::menuScreen, false, false});
    engine::AdClient* ads = window->game->context().globalData.adClient;
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->isLoaded(engine::LocalAdClient::rewardedVideo));
    ads->show(engine::LocalAdClient::rewardedVideo);
    window->engine.advance(500);
    ASSERT_NE(window->findText("Skip"), nullptr);
    const ScreenPixels shot = window->capture();
    const ScreenPixels::Rgb middle = shot.pixel(screenWidth / 2, screenHeight - 5);
    for (int x : {2, column.left - 2, column.left + column.width + 2, screenWidth - 3})
        for (int y : {2, screenHeight / 2, screenHeight - 3}) {
            const ScreenPixels::Rgb bar = shot.pixel(x, y);
            EXPECT_LE(std::abs(bar.r - middle.r) + std::abs(bar.g - middle.g) + std::abs(bar.b - middle.b), 6)
                << x << ", " << y;
        }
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
