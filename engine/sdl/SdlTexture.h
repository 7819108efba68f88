#pragma once

#include "engine/display/ImageSheet.h"

#include <SDL2/SDL.h>

#include <memory>
#include <mutex>
#include <string>

namespace engine {

struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

// Every texture holds premultiplied color, so filtering at a transparent
// edge blends towards clear rather than towards black; this blends it so.
void blendPremultiplied(SDL_Texture* texture);

// An image file as premultiplied ARGB pixels; null when it cannot be read.
// Safe on any thread.
SurfacePtr decodePremultiplied(const std::string& file);
// An image file's decode that runs once: on a worker thread once started
// there, or else on the first thread that needs the pixels.
class PendingDecode final {
public:
    explicit PendingDecode(std::string imageFile) : file(std::move(imageFile)) {}
    void run() {
        std::call_once(once, [this] { surface = decodePremultiplied(file); });
    }
    SurfacePtr take() {
        run();
        return std::move(surface);
    }

private:
    std::string file;
    std::once_flag once;
    SurfacePtr surface;
};

// A linearly filtered texture of premultiplied `surface`; null when the
// renderer refuses it.
SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface& surface);

// An SDL texture the portable layer can hold. Sheets may outlive the
// renderer that made them, and SDL frees a renderer's textures with it, so
// the texture is destroyed here only while its renderer lives.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* texture, std::weak_ptr<const void> rendererLife);
    // Decoded elsewhere and uploaded when first measured or drawn,
    // so start-up need not wait for images its first frames don't show.
    // The decoded pixels are dropped once uploaded.
    SdlTexture(SDL_Renderer* renderer, std::string path, std::shared_ptr<PendingDecode> decoding,
               std::weak_ptr<const void> rendererLife);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int pixelWidth() const override {
        settle();
        return width;
    }
    int pixelHeight() const override {
        settle();
        return height;
    }
    // Null when the image could not be decoded or uploaded.
    SDL_Texture* get() const {
        settle();
        return texture;
    }
    // Nothing shows outside the circle inscribed in the texture, as in a
    // round particle, so it may be drawn on a shape that hugs that circle.
    bool isRound() const { return round; }
    void setRound(bool isRoundShape) { round = isRoundShape; }

private:
    // Waits for the decode and uploads, once.
    void settle() const;
    void measure() const;

    SDL_Renderer* renderer = nullptr;
    std::string path;
    mutable std::shared_ptr<PendingDecode> decoding;
    mutable SDL_Texture* texture = nullptr;
    std::weak_ptr<const void> rendererLife;
    mutable int width = 0;
    mutable int height = 0;
    bool round = false;
};

}  // namespace engine
