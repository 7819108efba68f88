#include "engine/sdl/SdlTexture.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* sdlTexture, std::weak_ptr<const void> life)
    : texture(sdlTexture), rendererLife(std::move(life)) {
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}

SdlTexture::~SdlTexture() {
    if (!rendererLife.expired()) SDL_DestroyTexture(texture);
}

}  // namespace engine
