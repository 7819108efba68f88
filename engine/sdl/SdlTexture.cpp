/*
 * Decodes image files to premultiplied pixels, uploads them as textures and ties each texture to
 * the life of its renderer. A deferred SdlTexture keeps its pending decode until a size or the
 * texture is first asked for; settle() then takes the pixels, uploads them and records the size.
 */
#include "engine/sdl/SdlTexture.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <utility>

namespace engine {

// The source color already carries its alpha, so it is added whole and only the destination is
// scaled, by one minus that alpha.
void blendPremultiplied(SDL_Texture* texture) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer takes only the built-in modes.
    if (SDL_SetTextureBlendMode(texture, premultiplied) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SurfacePtr decodePremultiplied(const std::string& file) {
    const SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return nullptr;
    // This works in place, as source and destination are the same buffer with the same format and
    // pitch.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    return surface;
}

SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface& surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &surface);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    blendPremultiplied(texture);
    return texture;
}

SdlTexture::SdlTexture(SDL_Texture* sdlTexture, std::weak_ptr<const void> life)
    : texture(sdlTexture), rendererLife(std::move(life)) {
    // With no pending decode, settle() returns at once, so the size has to be read here.
    measure();
}

SdlTexture::SdlTexture(SDL_Renderer* sdlRenderer, std::string imagePath, std::shared_ptr<PendingDecode> pending,
                       std::weak_ptr<const void> life)
    : renderer(sdlRenderer), path(std::move(imagePath)), decoding(std::move(pending)), rendererLife(std::move(life)) {}

SdlTexture::~SdlTexture() {
    if (texture && !rendererLife.expired()) SDL_DestroyTexture(texture);
}

void SdlTexture::settle() const {
    if (!decoding) return;
    // Clearing the pending decode first means a failure is reported once and not retried. take()
    // decodes on this thread if no other has begun, or waits for the one that has.
    const SurfacePtr surface = std::exchange(decoding, nullptr)->take();
    // The renderer is a raw pointer, so its life is checked before the upload uses it.
    if (!surface || rendererLife.expired()) {
        std::fprintf(stderr, "warning: image %s not loaded: %s\n", path.c_str(), surface ? "renderer closed" : "not decoded");
        return;
    }
    texture = uploadSurface(renderer, *surface);
    if (!texture) std::fprintf(stderr, "warning: image %s not loaded: %s\n", path.c_str(), SDL_GetError());
    measure();
}

void SdlTexture::measure() const {
    // Without a texture both sizes stay 0.
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}

}  // namespace engine
