/*
 * Turns text styles into white textures and sizes, with one map entry per distinct key. Drawing
 * goes through image(), which renders on a miss and stamps the entry as used; measure() reads an
 * entry if there is one and otherwise only lays the text out. Both build the key in the same way,
 * so they agree on the rounded pixel size. Keys hold device pixels, while the returned sizes are
 * in content units.
 */
#include "engine/sdl/SdlTextCache.h"

#include "engine/sdl/SdlTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint64_t keepUnusedMs = 3000;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
}

// The returned view borrows the style's strings and must not outlive them. Wrapping is scaled by
// the rounded font size, so lines break as they will be rendered: size 10.3 at 2 pixels per unit
// rounds to 21, and a wrap width of 100 becomes 204 pixels, not 206. Zero wrapPixels means no wrap
// width was applied.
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
        // Strings are copied only on a miss; the lookup above compares views.
        Key stored{std::string(key.text), std::string(key.language), key.bold, key.pixelSize, key.wrapPixels, key.align};
        found = entries.emplace(std::move(stored), Entry{render(style, key), 0, 0}).first;
        bytes += found->second.image.bytes;
        // The new entry still has lastUse 0 and would look like the oldest, so it is passed along
        // to be spared.
        keepWithinBudget(found);
    }
    found->second.lastUsedMs = SDL_GetTicks64();
    found->second.lastUse = ++useCount;
    return found->second.image;
}

TextMeasurer::Size SdlTextCache::measure(const TextStyle& style) {
    const KeyView key = keyFor(style);
    if (auto found = entries.find(key); found != entries.end()) {
        const TextImage& cached = found->second.image;
        return {cached.width, cached.height, cached.inkTop, cached.inkBottom};
    }
    if (style.fontSize <= 0.0) return {};
    const double unitsPerPixel = style.fontSize / key.pixelSize;
    const PangoText::PixelSize size = layout.measure(style, key.pixelSize, key.wrapPixels);
    return {size.width * unitsPerPixel, size.height * unitsPerPixel, size.inkTop * unitsPerPixel,
            size.inkBottom * unitsPerPixel};
}

SdlTextCache::TextImage SdlTextCache::render(const TextStyle& style, const KeyView& key) {
    if (style.fontSize <= 0.0) return {};
    // Content units per rendered pixel.
    const double unitsPerPixel = style.fontSize / key.pixelSize;
    const PangoText::Coverage coverage = layout.render(style, key.pixelSize, key.wrapPixels);
    const auto [width, height, inkTop, inkBottom] = coverage.size;
    TextImage result{nullptr, width * unitsPerPixel, height * unitsPerPixel, inkTop * unitsPerPixel,
                     inkBottom * unitsPerPixel, 0};
    // Text without width gets no texture but keeps its measured height.
    if (width == 0) return result;

    // White with the coverage as alpha, premultiplied like every other image.
    pixels.resize(coverage.alpha.size());
    // Multiplying copies the coverage into all four bytes: 0x80 becomes 0x80808080.
    std::transform(coverage.alpha.begin(), coverage.alpha.end(), pixels.begin(),
                   [](std::uint8_t alpha) { return Uint32{alpha} * 0x01010101u; });
    result.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!result.texture) return {};
    SDL_UpdateTexture(result.texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
    blendPremultiplied(result.texture);
    result.bytes = pixels.size() * sizeof(Uint32);
    return result;
}

// Returns the entry after the erased one, so a sweep can carry on from it.
SdlTextCache::Entries::iterator SdlTextCache::drop(Entries::iterator entry) {
    if (entry->second.image.texture) SDL_DestroyTexture(entry->second.image.texture);
    bytes -= entry->second.image.bytes;
    return entries.erase(entry);
}

// Each round drops the entry with the smallest lastUse other than the newest. A single image
// larger than the budget stays, since the caller is about to return a reference to it.
void SdlTextCache::keepWithinBudget(Entries::const_iterator newest) {
    while (bytes > byteBudget && entries.size() > 1) {
        auto oldest = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            if (entry != newest && (oldest == entries.end() || entry->second.lastUse < oldest->second.lastUse))
                oldest = entry;
        drop(oldest);
    }
}

void SdlTextCache::dropUnused() {
    const std::uint64_t now = SDL_GetTicks64();
    for (auto entry = entries.begin(); entry != entries.end();) {
        // Only image() refreshes this stamp; measuring a text does not keep its image alive.
        if (now - entry->second.lastUsedMs <= keepUnusedMs) {
            ++entry;
            continue;
        }
        entry = drop(entry);
    }
}

}  // namespace engine
