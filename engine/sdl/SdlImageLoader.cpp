#include "engine/sdl/SdlImageLoader.h"

#include <SDL2/SDL_image.h>

#include <cstdio>

namespace engine {

SdlImageLoader::SdlImageLoader(SDL_Renderer* sdlRenderer, std::string folder, std::weak_ptr<const void> life)
    : renderer(sdlRenderer), assetDir(std::move(folder)), rendererLife(std::move(life)) {}

ImageSheetHandle SdlImageLoader::loadSheet(const SheetInfo& info, bool preferTwin) {
    const std::string stem = "image/" + std::string(info.imageName);
    const std::string twin = stem + "@2x.png";
    if (preferTwin && exists(twin)) {
        if (std::shared_ptr<SdlTexture> texture = loadFile(twin))
            return std::make_shared<const ImageSheet>(ImageSheet{&info, texture, 2});
    }
    return std::make_shared<const ImageSheet>(ImageSheet{&info, loadFile(stem + ".png"), 1});
}

std::shared_ptr<SdlTexture> SdlImageLoader::loadTexture(const std::string& path) {
    if (auto found = textures.find(path); found != textures.end()) return found->second;
    std::shared_ptr<SdlTexture> texture = loadFile(path);
    textures.emplace(path, texture);
    return texture;
}

std::shared_ptr<SdlTexture> SdlImageLoader::loadFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load((assetDir + "/" + path).c_str());
    if (!loaded) {
        warnOnce(path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        warnOnce(path, SDL_GetError());
        return nullptr;
    }
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        warnOnce(path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    blendPremultiplied(texture);
    return std::make_shared<SdlTexture>(texture, rendererLife);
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
