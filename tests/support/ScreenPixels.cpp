/*
 * Turns a drawn frame into an array of red, green, blue and alpha bytes by way of a PNG file.
 * Capture renders, saves and reloads the frame, and the constructor does the decoding, so both
 * routes give the same pixel layout.
 */
#include "tests/support/ScreenPixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace testing_support {

ScreenPixels::ScreenPixels(const std::string& pngPath) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    if (!loaded) return;
    // Whatever format the PNG decodes to, this gives four bytes per pixel with red first, which
    // pixel() relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return;
    pixelWidth = surface->w;
    pixelHeight = surface->h;
    rgba.resize(static_cast<std::size_t>(pixelWidth) * pixelHeight * 4);
    for (int y = 0; y < pixelHeight; ++y) {
        // Rows may be padded, so the source steps by pitch while the packed copy steps by width *
        // 4.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::copy_n(row, pixelWidth * 4, rgba.begin() + static_cast<std::ptrdiff_t>(y) * pixelWidth * 4);
    }
    SDL_FreeSurface(surface);
}

ScreenPixels ScreenPixels::capture(engine::Backend& backend, const engine::DisplayList& list) {
    backend.render(list);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("blipbash-frame-" + std::to_string(::getpid()) + ".png")).string();
    EXPECT_EQ(backend.saveScreenshot(path), "");
    backend.present();
    ScreenPixels pixels(path);
    std::filesystem::remove(path);
    return pixels;
}

ScreenPixels::Rgb ScreenPixels::pixel(int x, int y) const {
    // There is no bounds check; in a frame 320 wide, (2, 1) starts at byte (320 + 2) * 4 = 1288.
    const std::size_t at = (static_cast<std::size_t>(y) * pixelWidth + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

}  // namespace testing_support
