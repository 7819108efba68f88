/*
 * Loads a small sheet through SdlImageLoader and checks how many decodes still wait and what size
 * the texture reports. The fixture writes a PNG to a temporary folder and creates a window with a
 * software renderer to load it with. Both tests count before startDecoding has run: a sheet whose
 * handle was dropped, or whose texture was already needed, must not be among those waiting.
 */
#include "engine/sdl/SdlImageLoader.h"
#include "engine/sdl/SdlSession.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

const SheetFrame frames[] = {{0, 0, 8, 4}};
const SheetInfo tinySheet{"tiny", {frames, 8, 4}, {}};

class SdlImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        assetDir = std::filesystem::temp_directory_path() / ("blipbash-image-loader-" + std::to_string(getpid()));
        std::filesystem::create_directories(assetDir / "image");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(surface, (assetDir / "image" / "tiny.png").c_str());
        SDL_FreeSurface(surface);
        window = SDL_CreateWindow("loader", 0, 0, 16, 16, 0);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // Released ahead of the renderer, so that a weak reference taken from it expires while the
        // renderer still exists.
        rendererLife.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        std::filesystem::remove_all(assetDir);
    }

    // As a member it starts before SetUp calls SDL and ends after TearDown has destroyed the
    // renderer and window.
    SdlSession session{true};
    std::filesystem::path assetDir;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<const void> rendererLife = std::make_shared<int>(0);
};

// A scripted run shows no frame, yet loads every scene's sheets as it enters it.
TEST_F(SdlImageLoaderTest, SheetsDroppedBeforeTheFirstFrameAreForgotten) {
    SdlImageLoader loader(renderer, assetDir.string(), rendererLife);
    // Each returned handle is dropped at once, so of the 101 loads only the one kept below still
    // waits.
    for (int scene = 0; scene < 100; ++scene) loader.loadSheet(tinySheet, false);
    const ImageSheetHandle kept = loader.loadSheet(tinySheet, false);
    EXPECT_EQ(loader.waitingDecodes(), 1u);

    loader.startDecoding();
    EXPECT_EQ(kept->texture->pixelWidth(), 8);
    EXPECT_EQ(kept->texture->pixelHeight(), 4);
}

TEST_F(SdlImageLoaderTest, ASheetUploadedBeforeTheFirstFrameNoLongerWaits) {
    SdlImageLoader loader(renderer, assetDir.string(), rendererLife);
    const ImageSheetHandle drawn = loader.loadSheet(tinySheet, false);
    // Asking for the size needs the decoded image, so this sheet is finished here, ahead of
    // startDecoding, and only next is left waiting.
    EXPECT_EQ(drawn->texture->pixelWidth(), 8);
    const ImageSheetHandle next = loader.loadSheet(tinySheet, false);
    EXPECT_EQ(loader.waitingDecodes(), 1u);
}

}  // namespace
}  // namespace engine
