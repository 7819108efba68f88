/*
 * Builds a synthetic picture in memory, saves it with writePng, loads the file back through
 * SDL_image and counts the bytes that differ. Frame owns the source pixels and the test's first
 * surface only borrows them. The comparison covers just the pixel part of each row, since the two
 * sides may pad their rows differently.
 */
#include "engine/sdl/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// A frame as a screenshot finds it: smooth gradients, a flat area and
// noise, with rows padded past their pixels.
struct Frame {
    static constexpr int width = 301;
    static constexpr int height = 97;
    // 301 pixels take 1204 bytes, so each row of 1216 ends in 12 bytes of 0xee; a writer that
    // ignored the pitch would shift every row after the first.
    static constexpr int pitch = width * 4 + 12;
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * height, 0xee);

    Frame() {
        std::uint32_t noise = 12345;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                noise = noise * 1103515245u + 12345u;
                std::uint8_t* pixel = &bytes[static_cast<std::size_t>(y) * pitch + x * 4];
                // Columns 201 to 300 vary in all four channels, so lost or premultiplied alpha
                // shows up as a difference.
                const bool isNoisy = x > 200;
                pixel[0] = static_cast<std::uint8_t>(isNoisy ? noise >> 24 : x);
                pixel[1] = static_cast<std::uint8_t>(isNoisy ? noise >> 16 : y * 2);
                pixel[2] = static_cast<std::uint8_t>(x < 100 ? 90 : (x + y) % 256);
                pixel[3] = static_cast<std::uint8_t>(isNoisy ? noise >> 8 : 255);
            }
    }
};

TEST(SdlPngFileTest, DecodesToTheSamePixels) {
    Frame frame;
    // The surface points into frame.bytes without copying them, so frame has to outlive it;
    // freeing the surface leaves the bytes for the comparison.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.bytes.data(), Frame::width, Frame::height, 32,
                                                              Frame::pitch, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("blipbash-png-" + std::to_string(getpid()) + ".png")).string();
    const std::string why = writePng(*surface, path);
    SDL_FreeSurface(surface);
    ASSERT_EQ(why, "");

    SDL_Surface* loaded = IMG_Load(path.c_str());
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr);
    // IMG_Load chooses the surface format itself; the comparison needs bytes in R, G, B, A order.
    SDL_Surface* decoded = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->w, Frame::width);
    ASSERT_EQ(decoded->h, Frame::height);
    int differing = 0;
    for (int y = 0; y < Frame::height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(decoded->pixels) + y * decoded->pitch;
        for (int i = 0; i < Frame::width * 4; ++i)
            if (row[i] != frame.bytes[static_cast<std::size_t>(y) * Frame::pitch + i]) ++differing;
    }
    SDL_FreeSurface(decoded);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
