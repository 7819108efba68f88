#pragma once

#include "engine/display/TextStyle.h"

#include <cstdint>
#include <vector>

using PangoFontMap = struct _PangoFontMap;
using PangoContext = struct _PangoContext;
using PangoLayout = struct _PangoLayout;

namespace engine {

// Lays text out with Pango: shaping, bidirectional runs, a face per run
// chosen by the script and the characters it must show, and Unicode line
// breaking, which wraps CJK between characters.
class PangoText final {
public:
    // Coverage of one laid-out text, a byte a pixel, row by row.
    struct Coverage {
        int width = 0;
        int height = 0;  // one line's height even for empty text
        std::vector<std::uint8_t> alpha;
    };

    PangoText();
    ~PangoText();
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    // The text at pixelSize pixels to the em, wrapped to wrapPixels (0: only
    // at newlines). Empty text has no pixels but its line height.
    Coverage render(const TextStyle& style, int pixelSize, int wrapPixels);

private:
    PangoLayout* layOut(const TextStyle& style, int pixelSize, int wrapPixels);

    PangoFontMap* fontMap;
    PangoContext* context;
};

}  // namespace engine
