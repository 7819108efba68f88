/*
 * Loads the game's image and sound files from the asset folder and checks them against the sheet
 * descriptors and a few fixed properties. Images pass through loadRgba(), which gives them one
 * pixel layout, so alphaAt() and hasInk() can read alpha at a fixed byte. The parameterized tests
 * run once per scale, multiplying the single-scale descriptor by 1 or 2 rather than reading the
 * twin descriptors.
 */
#include "game/image/ScreenSheets.h"
#include "tests/support/FramesInUse.h"

#include "BuildSettings.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets unique_ptr release surfaces through SDL. A null pointer never reaches it, since unique_ptr
// skips the deleter then.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::string assetPath(const std::string& relative) { return std::string(settings::assetDir) + "/" + relative; }

// Returns null when either loading or conversion fails, so callers assert the result before use.
// The surface first loaded is freed on return and the caller owns the converted one.
Surface loadRgba(const std::string& path) {
    Surface loaded{IMG_Load(path.c_str())};
    if (!loaded) return nullptr;
    return Surface{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
}

// Expects a surface from loadRgba() and a point inside it, as nothing is checked here. Rows are
// stepped by pitch because SDL may pad them beyond w * 4 bytes. With four bytes per pixel and
// alpha last, x = 2 reads byte 11 of its row.
std::uint8_t alphaAt(const SDL_Surface& image, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(image.pixels) + static_cast<std::ptrdiff_t>(y) * image.pitch;
    return row[x * 4 + 3];
}

// True at the first pixel that is not fully transparent. The right and bottom edges are exclusive,
// and an empty rectangle gives false.
bool hasInk(const SDL_Surface& image, int x0, int y0, int width, int height) {
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x)
            if (alphaAt(image, x, y) > 0) return true;
    return false;
}

// Frames no screen shows may stay blank.
bool isShownFrame(const engine::SheetInfo& sheet, int frame) {
    // Sheets are matched by address, so this relies on framesInUse() pointing at the same
    // descriptor objects as screenSheets().
    for (const testing_support::FrameInUse& use : testing_support::framesInUse())
        if (use.sheet == &sheet && use.frame == frame) return true;
    return false;
}

// The parameter is the image scale, 1 or 2.
class ScreenImages : public testing::TestWithParam<int> {};

TEST_P(ScreenImages, ImageHasTheSizeItsDescriptorGives) {
    const int scale = GetParam();
    for (const engine::SheetInfo* sheet : game::screenSheets()) {
        const std::string file = "image/" + std::string(sheet->imageName) + (scale == 2 ? "@2x" : "") + ".png";
        const Surface image = loadRgba(assetPath(file));
        ASSERT_TRUE(image) << file << ": " << IMG_GetError();
        EXPECT_EQ(image->w, scale * sheet->sheet.sheetContentWidth) << file;
        EXPECT_EQ(image->h, scale * sheet->sheet.sheetContentHeight) << file;
    }
}

TEST_P(ScreenImages, ShownFramesHoldArtAndNothingLiesOutsideTheFrames) {
    const int scale = GetParam();
    for (const engine::SheetInfo* sheet : game::screenSheets()) {
        const std::string file = "image/" + std::string(sheet->imageName) + (scale == 2 ? "@2x" : "") + ".png";
        const Surface image = loadRgba(assetPath(file));
        ASSERT_TRUE(image) << file;
        // Pixels are addressed as y * w + x below, so an unexpected width ends the test before
        // frames are marked.
        ASSERT_EQ(image->w, scale * sheet->sheet.sheetContentWidth) << file;
        // One flag per pixel, set by the frames and then read to find art that no frame covers.
        std::vector<bool> isInFrame(static_cast<std::size_t>(image->w * image->h), false);
        // Frame numbers start at 1, and the first number the sheet lacks ends the walk.
        for (int k = 1; sheet->hasFrame(k); ++k) {
            const engine::SheetFrame& f = sheet->frame(k);
            // At scale 2 a frame with x 10 and width 25 covers pixel columns 20 to 69.
            const int x0 = scale * f.x, y0 = scale * f.y, w = scale * f.width, h = scale * f.height;
            if (isShownFrame(*sheet, k)) {
                EXPECT_TRUE(hasInk(*image, x0, y0, w, h)) << file << " frame " << k;
            }
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) isInFrame[static_cast<std::size_t>(y * image->w + x)] = true;
        }
        // Counted first and checked once, so a bad image gives one failure with a total instead of
        // one per pixel.
        int strayPixels = 0;
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                if (!isInFrame[static_cast<std::size_t>(y * image->w + x)] && alphaAt(*image, x, y) > 0) ++strayPixels;
        EXPECT_EQ(strayPixels, 0) << file;
    }
}

// The suffix makes the test names end in x1 or x2.
INSTANTIATE_TEST_SUITE_P(BothScales, ScreenImages, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& scale) { return "x" + std::to_string(scale.param); });

TEST(ScreenArtExtras, ParticleIsASoftDotOpaqueInTheMiddleAndClearAtTheRim) {
    const Surface dot = loadRgba(assetPath("image/particle_circle.png"));
    ASSERT_TRUE(dot) << IMG_GetError();
    EXPECT_GT(alphaAt(*dot, dot->w / 2, dot->h / 2), 200);
    EXPECT_EQ(alphaAt(*dot, 0, 0), 0);
    // Going down the middle column, alpha must be lower one pixel below the top edge than a
    // quarter of the way in, which rules out a hard-edged disc.
    EXPECT_LT(alphaAt(*dot, dot->w / 2, 1), alphaAt(*dot, dot->w / 2, dot->h / 4));
}

TEST(ScreenArtExtras, SharePictureLoads) {
    const Surface cover = loadRgba(assetPath("BlipbashShare.png"));
    ASSERT_TRUE(cover) << IMG_GetError();
    EXPECT_GT(cover->w, cover->h);
}

// The Vorbis identification header sits in the first Ogg page: channels at
// byte 39 and the sample rate, little-endian, at bytes 40 to 43.
TEST(ScreenArtExtras, TapSoundIsMonoVorbisAt48kHz) {
    std::ifstream file(assetPath("audio/tapSFX.ogg"), std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    // Guards the fixed offsets below, the highest of which is 43.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
    // The page header takes 27 bytes and its one-entry segment table 1, then the packet type takes
    // byte 28, so the codec name starts at 29.
    EXPECT_EQ(std::string(bytes.begin() + 29, bytes.begin() + 35), "vorbis");
    EXPECT_EQ(bytes[39], 1);
    // 48000 is stored as 128, 187, 0, 0, since 187 * 256 + 128 = 48000. The top byte is made
    // unsigned before the shift, because a set high bit would not fit a signed int.
    const unsigned rate = bytes[40] | bytes[41] << 8 | bytes[42] << 16 | static_cast<unsigned>(bytes[43]) << 24;
    EXPECT_EQ(rate, 48000u);
    EXPECT_LT(bytes.size(), 20000u);
}

}  // namespace
