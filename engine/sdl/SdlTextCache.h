#pragma once

#include "engine/display/TextStyle.h"
#include "engine/sdl/PangoText.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

// Text rendered white at device resolution (tinted when drawn), cached by
// what shapes it and reused across frames; also measures text from the
// same layout, so sizes match what is drawn. Measuring renders nothing: a
// headless run measures every label it builds and may draw no frame for
// minutes. Images not drawn for a few seconds are freed, and within that
// the cache holds them to a byte budget, dropping the least recently used.
class SdlTextCache final : public TextMeasurer {
public:
    struct TextImage {
        SDL_Texture* texture = nullptr;  // null for empty text
        double width = 0.0;              // content units
        double height = 0.0;
        double inkTop = 0.0;
        double inkBottom = 0.0;
        std::size_t bytes = 0;
    };
    static constexpr std::size_t byteBudget = std::size_t{48} << 20;

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache() override;
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Device pixels per content unit; text is rendered at fontSize times this.
    void setPixelsPerUnit(double scale) { pixelsPerUnit = scale; }
    // Valid until the next call that renders.
    const TextImage& image(const TextStyle& style);
    Size measure(const TextStyle& style) override;
    // Frees images not used for a few seconds.
    void dropUnused();
    std::size_t heldBytes() const { return bytes; }

private:
    struct KeyView {
        std::string_view text;
        std::string_view language;
        bool bold = false;
        int pixelSize = 0;
        int wrapPixels = 0;
        TextAlign align = TextAlign::center;
        auto tie() const { return std::tie(text, language, bold, pixelSize, wrapPixels, align); }
    };
    struct Key {
        std::string text;
        std::string language;
        bool bold = false;
        int pixelSize = 0;
        int wrapPixels = 0;
        TextAlign align = TextAlign::center;
        KeyView view() const { return {text, language, bold, pixelSize, wrapPixels, align}; }
    };
    struct KeyLess {
        using is_transparent = void;
        static KeyView viewOf(const Key& key) { return key.view(); }
        static KeyView viewOf(const KeyView& key) { return key; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const { return viewOf(a).tie() < viewOf(b).tie(); }
    };
    struct Entry {
        TextImage image;
        std::uint64_t lastUsedMs = 0;
        std::uint64_t lastUse = 0;  // orders uses within one millisecond
    };
    using Entries = std::map<Key, Entry, KeyLess>;

    KeyView keyFor(const TextStyle& style) const;
    TextImage render(const TextStyle& style, const KeyView& key);
    Entries::iterator drop(Entries::iterator entry);
    void keepWithinBudget(Entries::const_iterator newest);

    SDL_Renderer* renderer;
    PangoText layout;
    // Reused for every upload, as the coverage is.
    std::vector<Uint32> pixels;
    double pixelsPerUnit = 1.0;
    Entries entries;
    std::size_t bytes = 0;
    std::uint64_t useCount = 0;
};

}  // namespace engine
