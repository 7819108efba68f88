// The busiest play frames as the game draws them, against the same frames
// drawn in full, every fill blended over a cleared screen: the far backdrop
// disc that the game leaves out once the near one covers the screen drawn
// again under it, and every opaque fill made a shade short of opaque, which
// makes the renderer blend its interior and clear the screen under it as it
// would for any fill. The game's frame is drawn over a loud one, so a pixel
// that its covers left undrawn shows. Leaving the work out must not change
// a pixel beyond the rounding of blending order.
#include "BuildSettings.h"
#include "engine/display/OpaqueCover.h"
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

constexpr int tolerance = 2;  // per channel, of 255
// Rounds to 254 of 255: blended, a shade short of the opaque color.
constexpr double shortOfOpaque = 254.4 / 255.0;

struct Frame {
    const char* name;
    const BusyEntry* entry;
    double settleMs;
    int width;
    int height;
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

void blendEveryFill(engine::DisplayList& list, engine::NodeHandle handle) {
    engine::Node* node = list.get(handle);
    if (!node) return;
    for (engine::Color* color : {&node->fill.color, &node->fill.toColor}) color->a = std::min(color->a, shortOfOpaque);
    for (engine::NodeHandle child : node->children) blendEveryFill(list, child);
}

// A frame of one loud color left on the screen.
void drawLoudFrame(engine::Backend& backend) {
    engine::DisplayList loud;
    const engine::ContentMetrics& metrics = backend.metrics();
    loud.get(loud.createRect(loud.root(), metrics.screenX(0.5), metrics.visibleY(0.5), metrics.screenWidth + 10,
                             metrics.visibleHeight + 10))
        ->fill = engine::Paint::solid({1.0, 0.0, 1.0, 1.0});
    backend.render(loud);
    backend.present();
}

class SamePicture : public ::testing::TestWithParam<Frame> {
protected:
    static engine::SdlBackendOptions screen(const Frame& frame) {
        const game::DisplayConfig display = game::config(frame.width, frame.height);
        return engine::SdlBackendOptions::offscreen(frame.width, frame.height, display.contentWidth,
                                                    display.contentHeight, settings::assetDir);
    }

    engine::SdlBackend backend{screen(GetParam())};
};

TEST_P(SamePicture, AsTheFrameDrawnInFull) {
    const Frame& frame = GetParam();
    BusyScreen screen(backend, *frame.entry, frame.settleMs);
    ASSERT_NE(screen.playEngine(), nullptr);
    engine::DisplayList& list = screen.engine.displayList;
    engine::Node* far = list.get(screen.playEngine()->view().farBackgroundCircle);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(!far->isVisible, frame.isFarDiscLeftOut);
    // By the near disc, or the far one while the near one grows, and in
    // landscape by the bars' pieces beside them: the screen is not cleared.
    const engine::DisplayList::Box window{0.0, 0.0, static_cast<double>(frame.width),
                                          static_cast<double>(frame.height)};
    EXPECT_TRUE(engine::isCoveredOpaquely(list, backend.metrics().toPixels(), window, 1.0));

    drawLoudFrame(backend);
    const ScreenPixels drawn = ScreenPixels::capture(backend, list);
    far->isVisible = true;
    blendEveryFill(list, list.root());
    const ScreenPixels reference = ScreenPixels::capture(backend, list);
    ASSERT_TRUE(drawn.isLoaded() && reference.isLoaded());
    ASSERT_EQ(drawn.width(), frame.width);

    const Difference difference = compare(drawn, reference);
    EXPECT_EQ(difference.pixels, 0) << "largest difference " << difference.largest;
}

// While the near disc grows after a new board, the far one shows around it;
// so it does beside a landscape screen's column, where the bars carry the
// backdrop on.
INSTANTIATE_TEST_SUITE_P(
    BusiestBoards, SamePicture,
    ::testing::Values(Frame{"ArenaA", &testing_support::busiestA, BusyScreen::settledMs, 1080, 1920, true},
                      Frame{"ArenaB", &testing_support::busiestB, BusyScreen::settledMs, 1080, 1920, true},
                      Frame{"ArenaC", &testing_support::busiestC, BusyScreen::settledMs, 1080, 1920, true},
                      Frame{"ArenaAWhileTheNearDiscGrows", &testing_support::busiestA, 600.0, 1080, 1920, false},
                      Frame{"ArenaALandscape", &testing_support::busiestA, BusyScreen::settledMs, 1920, 1080, false},
                      Frame{"ArenaBLandscape", &testing_support::busiestB, BusyScreen::settledMs, 1920, 1080, false},
                      Frame{"ArenaCLandscape", &testing_support::busiestC, BusyScreen::settledMs, 1920, 1080, false}),
    [](const ::testing::TestParamInfo<Frame>& row) { return std::string(row.param.name); });

}  // namespace
