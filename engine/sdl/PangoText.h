#pragma once

#include "engine/display/TextStyle.h"

#include <cstdint>
#include <span>
#include <vector>

using PangoFontMap = struct _PangoFontMap;
using PangoContext = struct _PangoContext;
using PangoLayout = struct _PangoLayout;
using PangoRectangle = struct _PangoRectangle;

namespace engine {

// Lays text out with Pango: shaping, bidirectional runs, a face per run
// chosen by the script and the characters it must show, and Unicode line
// breaking, which wraps CJK between characters.
class PangoText final {
public:
    // Coverage of one laid-out text, a byte a pixel, row by row.
    struct PixelSize {
        int width = 0;
        int height = 0;  // one line's height even for empty text
        int inkTop = 0;  // rows the glyphs cover, from the top
        int inkBottom = 0;
    };

    struct Coverage {
        PixelSize size;
        std::span<const std::uint8_t> alpha;
    };

    PangoText();
    ~PangoText();
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    // The text at pixelSize pixels to the em, wrapped to wrapPixels (0: only
    // at newlines). Empty text has no pixels but its line height. The
    // pixels are valid until the next call.
    Coverage render(const TextStyle& style, int pixelSize, int wrapPixels);
    // The size render would give, from the layout alone.
    PixelSize measure(const TextStyle& style, int pixelSize, int wrapPixels);

private:
    PangoLayout* layOut(const TextStyle& style, int pixelSize, int wrapPixels);
    static PixelSize sizeOf(const TextStyle& style, PangoLayout* layout, PangoRectangle& logical);

    PangoFontMap* fontMap;
    PangoContext* context;
    // One buffer for every text: images of many sizes allocated and freed
    // in turn would fragment the heap.
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
