#include "engine/display/TextEstimate.h"

#include <cmath>

namespace engine {

TextMeasurer::Size estimateTextSize(const TextStyle& style) {
    const double lineWidth = style.fontSize * 0.55 * static_cast<double>(style.text.size());
    const double lineHeight = style.fontSize * 1.2;
    if (style.wrapWidth > 0.0 && lineWidth > style.wrapWidth)
        return {style.wrapWidth, lineHeight * std::ceil(lineWidth / style.wrapWidth)};
    return {lineWidth, lineHeight};
}

}  // namespace engine
