/*
 * Checks on several screen sizes that the magnifying glass is fully visible and that the target
 * emoji lies inside its lens. GlassArt reads the alpha channel of the real sheet image, and the
 * test runs a play screen through PlayDriver to get the placed nodes. Screen positions are then
 * mapped back to pixels of the glass frame, so the artwork itself tells rim, lens and outside
 * apart.
 */
#include "game/SceneNames.h"
#include "game/image/PlayScreenExtrasSheet.h"
#include "tests/support/PlayDriver.h"

#include "BuildSettings.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Side of an emoji frame in sheet pixels; times the node's scale it gives the drawn size. At scale
// 0.5, half the side is 145 * 0.5 / 2 = 36.25.
constexpr int emojiFrameSize = 145;

// The glass frame of the 1x sheet, read by its untrimmed coordinates.
class GlassArt {
public:
    // Converting to RGBA32 fixes the byte order as R, G, B, A on any platform, which alpha relies
    // on. If loading or converting fails, image stays null, so isLoaded must be checked before
    // alpha or topInk is used.
    GlassArt() {
        const std::string path = std::string(settings::assetDir) + "/image/playScreenExtras.png";
        if (Surface loaded{IMG_Load(path.c_str())}) image.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool isLoaded() const { return image != nullptr; }
    const engine::SheetFrame& frame() const {
        const engine::SheetInfo& sheet = game::playScreenExtrasSheet();
        return sheet.frame(sheet.getFrameIndex("magnifying glass"));
    }
    // 0 outside the drawn rectangle.
    int alpha(int sourceX, int sourceY) const {
        // The sheet holds only the trimmed rectangle. The source offset is taken off first, then
        // the rectangle's place in the sheet is added. Rows are stepped by pitch, in bytes,
        // because SDL may pad them beyond width * 4.
        const engine::SheetFrame& f = frame();
        const int x = sourceX - f.sourceX;
        const int y = sourceY - f.sourceY;
        if (x < 0 || y < 0 || x >= f.width || y >= f.height) return 0;
        const auto* row = static_cast<const std::uint8_t*>(image->pixels) + (f.y + y) * image->pitch;
        return row[(f.x + x) * 4 + 3];
    }
    int topInk() const {
        for (int y = 0; y < frame().sourceHeight; ++y)
            for (int x = 0; x < frame().sourceWidth; ++x)
                if (alpha(x, y) > 0) return y;
        return INT_MAX;
    }

private:
    Surface image;
};

struct Screen {
    int pixelWidth;
    int pixelHeight;
};

class MagnifyingGlassTest : public ::testing::TestWithParam<Screen> {};

TEST_P(MagnifyingGlassTest, SitsOnScreenWithTheTargetInsideItsLens) {
    const GlassArt art;
    ASSERT_TRUE(art.isLoaded());
    testing_support::PlayDriver driver(7, GetParam().pixelWidth, GetParam().pixelHeight);
    driver.enter(game::sceneNames::playScreenA1);
    driver.advance(3000);
    const game::PlayView& view = driver.play().view();
    const engine::Node* glass = driver.engine.displayList.get(view.magnifyingGlass);
    const engine::Node* target = driver.engine.displayList.get(view.targetEmojiImage);
    // Both nodes are dereferenced by everything below, so a missing one ends the test here.
    ASSERT_TRUE(glass && target);
    const engine::ContentMetrics& metrics = driver.engine.metrics();
    const engine::SheetFrame& frame = art.frame();

    // Content point -> the frame's untrimmed pixel under it.
    auto sourceX = [&](double x) { return static_cast<int>(frame.sourceWidth / 2.0 + (x - glass->x) / glass->xScale); };
    // The node's position is the middle of the untrimmed frame. At yScale 0.5, a point 10 units
    // below it is 20 source pixels below the middle.
    auto sourceY = [&](double y) { return static_cast<int>(frame.sourceHeight / 2.0 + (y - glass->y) / glass->yScale); };
    // Only the ink has to be below the screen's top edge; clear rows of the frame may reach above
    // it. Sideways, the whole untrimmed frame must fit between the screen's edges.
    EXPECT_GE(art.topInk(), sourceY(metrics.visibleY(0.0)));
    EXPECT_LE(sourceX(metrics.visibleX(0.0)), 0);
    EXPECT_GE(sourceX(metrics.visibleX(1.0)), frame.sourceWidth);

    // Around the target's edge there is pale glass, neither rim nor the clear outside.
    const double half = emojiFrameSize * target->xScale / 2.0;
    for (auto [dx, dy] : {std::pair{-half, 0.0}, {half, 0.0}, {0.0, -half}, {0.0, half}}) {
        // The band from 61 to 229 leaves out both the nearly opaque rim and the nearly clear
        // outside.
        const int lens = art.alpha(sourceX(target->x + dx), sourceY(target->y + dy));
        EXPECT_GT(lens, 60) << dx << "," << dy;
        EXPECT_LT(lens, 230) << dx << "," << dy;
    }
}

// The sizes run from a tall 9:20 phone to a nearly square 5:6 and a landscape screen.
INSTANTIATE_TEST_SUITE_P(Screens, MagnifyingGlassTest,
                         ::testing::Values(Screen{1080, 1920}, Screen{1536, 2048}, Screen{1080, 2400},
                                           Screen{1000, 1200}, Screen{1920, 1080}));

}  // namespace
