#include "game/startup/Config.h"

#include "engine/display/ContentMetrics.h"

#include <cstdint>

namespace game {

// r = pixelHeight / pixelWidth is compared and scaled in whole numbers:
// floor(k / r) = floor(k * w / h) and floor(800 * r) = floor(800 * h / w),
// so no rounding can move a device across a range bound.
DisplayConfig config(int pixelWidth, int pixelHeight) {
    DisplayConfig display;
    if (pixelWidth <= 0 || pixelHeight <= 0) return display;
    const engine::PixelArea area = engine::ContentMetrics::gameArea(pixelWidth, pixelHeight);
    const std::int64_t w = area.width;
    const std::int64_t h = area.height;
    auto isRatioBetween = [&](std::int64_t lowTenths, std::int64_t highTenths) {
        return h * 10 >= lowTenths * w && h * 10 <= highTenths * w;
    };
    std::int64_t numerator = 1200;
    if (isRatioBetween(19, 25))
        numerator = 1560;
    else if (isRatioBetween(12, 14))
        numerator = 1040;
    display.contentWidth = static_cast<int>(numerator * w / h);
    display.contentHeight = static_cast<int>(800 * h / w);
    return display;
}

}  // namespace game
