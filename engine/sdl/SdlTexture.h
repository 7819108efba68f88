#pragma once

#include "engine/display/ImageSheet.h"

#include <SDL2/SDL.h>

#include <memory>

namespace engine {

// Every texture holds premultiplied colour, so filtering at a transparent
// edge blends towards clear rather than towards black; this blends it so.
void blendPremultiplied(SDL_Texture* texture);

// An SDL texture the portable layer can hold. Sheets may outlive the
// renderer that made them, and SDL frees a renderer's textures with it, so
// the texture is destroyed here only while its renderer lives.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* texture, std::weak_ptr<const void> rendererLife);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int pixelWidth() const override { return width; }
    int pixelHeight() const override { return height; }
    SDL_Texture* get() const { return texture; }

private:
    SDL_Texture* texture;
    std::weak_ptr<const void> rendererLife;
    int width = 0;
    int height = 0;
};

}  // namespace engine
