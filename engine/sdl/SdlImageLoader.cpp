/*
 * Finds image files in the asset folder and turns them into textures by two routes. Sheets get a
 * texture at once whose pixels are decoded on a worker thread, while plain textures are decoded
 * and uploaded before the call returns, then cached. Until startDecoding() is called, sheet
 * decodes only queue as weak references, so one whose texture has been dropped costs no work.
 * After that call, each new sheet starts its own worker.
 */
#include "engine/sdl/SdlImageLoader.h"

#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

namespace engine {

namespace {

// Every pixel whose centre lies outside the inscribed circle (with half a
// pixel to spare) is fully transparent.
bool isClearOutsideCircle(SDL_Surface& surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w != rgba->h || SDL_LockSurface(rgba.get()) != 0) return false;
    // In an 8x8 image the limit is 4.5 pixels. A corner's centre lies about 4.95 from the middle
    // and must be clear; its neighbour along the edge, at about 4.3, isn't tested.
    const double radius = rgba->w / 2.0 + 0.5;
    bool isClear = true;
    for (int y = 0; y < rgba->h && isClear; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && isClear; ++x) {
            const double dx = x + 0.5 - rgba->w / 2.0;
            const double dy = y + 0.5 - rgba->h / 2.0;
            // RGBA32 stores its bytes in the order red, green, blue, alpha on every platform, so
            // alpha is the fourth byte.
            if (dx * dx + dy * dy > radius * radius && row[x * 4 + 3] != 0) isClear = false;
        }
    }
    SDL_UnlockSurface(rgba.get());
    return isClear;
}

}  // namespace

SdlImageLoader::SdlImageLoader(SDL_Renderer* sdlRenderer, std::string folder, std::weak_ptr<const void> life)
    : renderer(sdlRenderer), assetDir(std::move(folder)), rendererLife(std::move(life)) {}

ImageSheetHandle SdlImageLoader::loadSheet(const SheetInfo& info, bool preferTwin) {
    const std::string stem = "image/" + std::string(info.imageName);
    const std::string twin = stem + "@2x.png";
    if (preferTwin && exists(twin)) return std::make_shared<const ImageSheet>(ImageSheet{&info, decodeLater(twin), 2});
    const std::string plain = stem + ".png";
    if (!exists(plain)) {
        warnOnce(plain, "no such file");
        // A missing image still gives a sheet, with a null texture, so the handle itself is never
        // null. Each sheet is given the address of info, not a copy.
        return std::make_shared<const ImageSheet>(ImageSheet{&info, nullptr, 1});
    }
    return std::make_shared<const ImageSheet>(ImageSheet{&info, decodeLater(plain), 1});
}

std::shared_ptr<SdlTexture> SdlImageLoader::decodeLater(const std::string& path) {
    auto decoding = std::make_shared<PendingDecode>(assetDir + "/" + path);
    if (isDecodingStarted) {
        startDecode(decoding);
    } else {
        // A run that never shows a frame loads sheets for every scene it
        // enters: forget those whose textures are gone or already uploaded.
        std::erase_if(waiting, [](const std::weak_ptr<PendingDecode>& waiter) { return waiter.expired(); });
        waiting.push_back(decoding);
    }
    return std::make_shared<SdlTexture>(renderer, path, std::move(decoding), rendererLife);
}

void SdlImageLoader::startDecoding() {
    if (isDecodingStarted) return;
    isDecodingStarted = true;
    for (const std::weak_ptr<PendingDecode>& waiter : waiting)
        if (std::shared_ptr<PendingDecode> decoding = waiter.lock()) startDecode(decoding);
    waiting.clear();
}

void SdlImageLoader::startDecode(const std::shared_ptr<PendingDecode>& decoding) {
    // Only finished workers are dropped. Destroying a future from std::async waits for its task,
    // so erasing a running one would stall the caller; for the same reason, destroying the loader
    // waits for decodes still under way.
    std::erase_if(workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // SDL keeps an error text per thread; a thread it did not start must free its own.
    workers.push_back(std::async(std::launch::async, [decoding] {
        // The captured shared pointer keeps the decode alive even if its texture is released
        // meanwhile.
        decoding->run();
        SDL_TLSCleanup();
    }));
}

std::shared_ptr<SdlTexture> SdlImageLoader::loadTexture(const std::string& path) {
    if (auto found = textures.find(path); found != textures.end()) return found->second;
    std::shared_ptr<SdlTexture> texture = loadFile(path);
    // A failed load is cached as null, so the file isn't read again on each request.
    textures.emplace(path, texture);
    return texture;
}

std::shared_ptr<SdlTexture> SdlImageLoader::loadFile(const std::string& path) {
    const SurfacePtr surface = decodePremultiplied(assetDir + "/" + path);
    SDL_Texture* texture = surface ? uploadSurface(renderer, *surface) : nullptr;
    if (!texture) {
        warnOnce(path, SDL_GetError());
        return nullptr;
    }
    auto loaded = std::make_shared<SdlTexture>(texture, rendererLife);
    loaded->setRound(isClearOutsideCircle(*surface));
    return loaded;
}

bool SdlImageLoader::exists(const std::string& path) const {
    SDL_RWops* file = SDL_RWFromFile((assetDir + "/" + path).c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

void SdlImageLoader::warnOnce(const std::string& path, const char* reason) {
    if (!warned.insert(path).second) return;
    std::fprintf(stderr, "warning: image %s not loaded: %s\n", path.c_str(), reason);
}

}  // namespace engine
