// The busiest play frames as the game draws them, against the same frames
// drawn in full: the far backdrop disc that the game leaves out once the
// near one covers the screen drawn again under it. Leaving it out must not
// change a pixel beyond the rounding of blending order.
#include "BuildSettings.h"
#include "engine/sdl/SdlBackend.h"
#include "game/startup/Config.h"
#include "tests/support/BusyScreen.h"
#include "tests/support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using testing_support::BusyEntry;
using testing_support::BusyScreen;
using testing_support::ScreenPixels;

constexpr int frameWidth = 1080;
constexpr int frameHeight = 1920;
constexpr int tolerance = 2;  // per channel, of 255

struct Frame {
    const char* name;
    const BusyEntry* entry;
    double settleMs;
    bool isFarDiscLeftOut;
};

struct Difference {
    int pixels = 0;  // past the tolerance
    int largest = 0;
};

Difference compare(const ScreenPixels& drawn, const ScreenPixels& reference) {
    Difference difference;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const ScreenPixels::Rgb a = drawn.pixel(x, y);
            const ScreenPixels::Rgb b = reference.pixel(x, y);
            const int largest = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            difference.largest = std::max(difference.largest, largest);
            if (largest > tolerance) ++difference.pixels;
        }
    return difference;
}

engine::SdlBackendOptions phoneScreen() {
    const game::DisplayConfig display = game::config(frameWidth, frameHeight);
    return engine::SdlBackendOptions::offscreen(frameWidth, frameHeight, display.contentWidth, display.contentHeight,
                                                settings::assetDir);
}

class SamePicture : public ::testing::TestWithParam<Frame> {
protected:
    engine::SdlBackend backend{phoneScreen()};
};

TEST_P(SamePicture, AsTheFrameDrawnInFull) {
    const Frame& frame = GetParam();
    BusyScreen screen(backend, *frame.entry, frame.settleMs);
    ASSERT_NE(screen.playEngine(), nullptr);
    engine::Node* far = screen.engine.displayList.get(screen.playEngine()->view().farBackgroundCircle);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(!far->isVisible, frame.isFarDiscLeftOut);

    const ScreenPixels drawn = ScreenPixels::capture(backend, screen.engine.displayList);
    far->isVisible = true;
    const ScreenPixels reference = ScreenPixels::capture(backend, screen.engine.displayList);
    ASSERT_TRUE(drawn.isLoaded() && reference.isLoaded());
    ASSERT_EQ(drawn.width(), frameWidth);

    const Difference difference = compare(drawn, reference);
    EXPECT_EQ(difference.pixels, 0) << "largest difference " << difference.largest;
}

// While the near disc grows after a new board, the far one shows around it.
INSTANTIATE_TEST_SUITE_P(
    BusiestBoards, SamePicture,
    ::testing::Values(Frame{"ArenaA", &testing_support::busiestA, BusyScreen::settledMs, true},
                      Frame{"ArenaB", &testing_support::busiestB, BusyScreen::settledMs, true},
                      Frame{"ArenaC", &testing_support::busiestC, BusyScreen::settledMs, true},
                      Frame{"ArenaAWhileTheNearDiscGrows", &testing_support::busiestA, 600.0, false}),
    [](const ::testing::TestParamInfo<Frame>& row) { return std::string(row.param.name); });

}  // namespace
