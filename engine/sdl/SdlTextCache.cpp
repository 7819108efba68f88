#include "engine/sdl/SdlTextCache.h"

#include "engine/sdl/LineBreaker.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint64_t keepUnusedMs = 3000;

int wrappedAlignOf(TextAlign align) {
    switch (align) {
    case TextAlign::left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
}

SdlTextCache::KeyView SdlTextCache::keyFor(const TextStyle& style) const {
    KeyView key{style.text, style.language, style.bold, 1, 0, style.align};
    key.pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
    if (style.wrapWidth > 0.0 && style.fontSize > 0.0)
        key.wrapPixels = std::max(1, static_cast<int>(std::lround(style.wrapWidth * key.pixelSize / style.fontSize)));
    return key;
}

const SdlTextCache::TextImage& SdlTextCache::image(const TextStyle& style) {
    const KeyView key = keyFor(style);
    auto found = entries.find(key);
    if (found == entries.end()) {
        Key stored{std::string(key.text), std::string(key.language), key.bold, key.pixelSize, key.wrapPixels, key.align};
        found = entries.emplace(std::move(stored), Entry{render(style, key), 0}).first;
    }
    found->second.lastUsedMs = SDL_GetTicks64();
    return found->second.image;
}

TextMeasurer::Size SdlTextCache::measure(const TextStyle& style) {
    const TextImage& measured = image(style);
    return {measured.width, measured.height};
}

SdlTextCache::TextImage SdlTextCache::render(const TextStyle& style, const KeyView& key) {
    TTF_Font* font = fonts.font(style.language, style.bold, key.pixelSize);
    if (!font || style.fontSize <= 0.0) return {};
    // Content units per rendered pixel.
    const double unitsPerPixel = style.fontSize / key.pixelSize;
    if (style.text.empty()) return {nullptr, 0.0, TTF_FontHeight(font) * unitsPerPixel};

    TTF_SetFontWrappedAlign(font, wrappedAlignOf(style.align));
    // The lines are broken here; SDL_ttf only aligns them. Its own wrap would
    // break again lines it measures a pixel wider than we did. A wrap width
    // of 0 still breaks at newlines.
    const std::string lines = key.wrapPixels > 0 ? breakLines(font, style.text, key.wrapPixels) : style.text;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const TextImage result{texture, surface->w * unitsPerPixel, surface->h * unitsPerPixel};
    SDL_FreeSurface(surface);
    if (!texture) return {};
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return result;
}

void SdlTextCache::dropUnused() {
    const std::uint64_t now = SDL_GetTicks64();
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (now - entry->second.lastUsedMs <= keepUnusedMs) {
            ++entry;
            continue;
        }
        if (entry->second.image.texture) SDL_DestroyTexture(entry->second.image.texture);
        entry = entries.erase(entry);
    }
}

}  // namespace engine
