/*
 * Checks the emoji sheet images on disk against the descriptors that cut them into frames. Each
 * test runs once for the plain sheets and once for their twins, loads each sheet as 32-bit pixels
 * and, past the size check, copies frames out as flat pixel lists to count or compare.
 */
#include "game/image/EmojiSheets.h"

#include "BuildSettings.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// SDL surfaces must go back through SDL_FreeSurface, not delete.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface loadSheetImage(const engine::SheetInfo& sheet) {
    const std::string path = std::string(settings::assetDir) + "/image/" + std::string(sheet.imageName) + ".png";
    Surface loaded{IMG_Load(path.c_str())};
    if (!loaded) return nullptr;
    // One fixed format lets pixelAt read whole 32-bit values whatever the PNG's own depth. The
    // source surface is freed on return.
    return Surface{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
}

std::uint32_t pixelAt(const SDL_Surface& image, int x, int y) {
    // The pitch counts bytes and may include row padding, so the row offset is added before the
    // cast to 32-bit pixels. Nothing checks bounds: x and y must lie inside the image.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(image.pixels) + y * image.pitch)[x];
}

// The frame's pixels row by row, so frames can be compared.
std::vector<std::uint32_t> framePixels(const SDL_Surface& image, const engine::SheetFrame& frame) {
    std::vector<std::uint32_t> pixels;
    for (int y = frame.y; y < frame.y + frame.height; ++y)
        for (int x = frame.x; x < frame.x + frame.width; ++x) pixels.push_back(pixelAt(image, x, y));
    return pixels;
}

// ARGB8888 keeps alpha in the top byte; a soft edge pixel with alpha 0xFE does not count.
bool isOpaque(std::uint32_t pixel) { return (pixel >> 24) == 0xFF; }

class EmojiImageTest : public testing::TestWithParam<bool> {
protected:
    std::span<const engine::SheetInfo* const> sheets() const { return GetParam() ? emojiSheetTwins() : emojiSheets(); }
};

TEST_P(EmojiImageTest, ImageHasTheSizeItsDescriptorGives) {
    for (const engine::SheetInfo* sheet : sheets()) {
        const Surface image = loadSheetImage(*sheet);
        ASSERT_TRUE(image) << sheet->imageName << ": " << IMG_GetError();
        EXPECT_EQ(image->w, sheet->sheet.sheetContentWidth) << sheet->imageName;
        EXPECT_EQ(image->h, sheet->sheet.sheetContentHeight) << sheet->imageName;
    }
}

// A glyph the font lacks comes out blank or as a hollow box.
TEST_P(EmojiImageTest, EveryFrameHoldsArt) {
    for (const engine::SheetInfo* sheet : sheets()) {
        const Surface image = loadSheetImage(*sheet);
        ASSERT_TRUE(image) << sheet->imageName;
        for (const engine::SheetFrame& frame : sheet->sheet.frames) {
            const std::vector<std::uint32_t> pixels = framePixels(*image, frame);
            const auto opaque = std::count_if(pixels.begin(), pixels.end(), isOpaque);
            // More than a fifth must be opaque: a frame of 10000 pixels fails with 2000 and passes
            // with 2001. An empty frame fails too, as 0 is not greater than 0.
            EXPECT_GT(opaque * 5, static_cast<long>(pixels.size())) << "emoji " << frame.name << " is nearly blank";
        }
    }
}

TEST_P(EmojiImageTest, NoTwoFramesShowTheSamePicture) {
    // Declared outside the sheet loop, so a frame is also compared with those of earlier sheets.
    // Only exact copies are caught; one differing pixel is enough to pass.
    std::vector<std::pair<int, std::vector<std::uint32_t>>> seen;
    for (const engine::SheetInfo* sheet : sheets()) {
        const Surface image = loadSheetImage(*sheet);
        ASSERT_TRUE(image) << sheet->imageName;
        for (const engine::SheetFrame& frame : sheet->sheet.frames) {
            std::vector<std::uint32_t> pixels = framePixels(*image, frame);
            for (const auto& [number, other] : seen) EXPECT_NE(pixels, other) << "emoji " << frame.name << " and " << number;
            seen.emplace_back(frame.name, std::move(pixels));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothScales, EmojiImageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& scale) { return scale.param ? "Twin" : "Plain"; });

}  // namespace
}  // namespace game
