#include "engine/sdl/SdlTexture.h"

namespace engine {

void blendPremultiplied(SDL_Texture* texture) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer takes only the built-in modes.
    if (SDL_SetTextureBlendMode(texture, premultiplied) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SdlTexture::SdlTexture(SDL_Texture* sdlTexture, std::weak_ptr<const void> life)
    : texture(sdlTexture), rendererLife(std::move(life)) {
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}

SdlTexture::~SdlTexture() {
    if (!rendererLife.expired()) SDL_DestroyTexture(texture);
}

}  // namespace engine
