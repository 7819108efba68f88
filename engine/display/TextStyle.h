#pragma once

#include "engine/display/Color.h"

#include <string>

namespace engine {

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string text;
    double fontSize = 24.0;
    bool bold = false;
    bool embossed = false;
    double wrapWidth = 0.0;  // 0: one line; else wrapped to this width
    TextAlign align = TextAlign::center;
    std::string language = "en";  // picks the system font for the script
    Color color;
    bool operator==(const TextStyle&) const = default;
};

// Measures text as the backend will draw it; the portable layer needs the
// size for anchors and hit tests.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    struct Size {
        double width = 0.0;
        double height = 0.0;
        // The rows the glyphs cover, down from the box's top: the box's
        // line spacing runs well past them in some scripts.
        double inkTop = 0.0;
        double inkBottom = 0.0;
    };
    virtual Size measure(const TextStyle& style) = 0;
};

}  // namespace engine
