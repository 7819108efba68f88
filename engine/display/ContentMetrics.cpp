#include "engine/display/ContentMetrics.h"

#include <algorithm>

namespace engine {

ContentMetrics ContentMetrics::letterbox(int contentW, int contentH, int pixelW, int pixelH) {
    ContentMetrics metrics;
    metrics.contentWidth = contentW;
    metrics.contentHeight = contentH;
    if (contentW <= 0 || contentH <= 0 || pixelW <= 0 || pixelH <= 0) {
        metrics.visibleWidth = contentW;
        metrics.visibleHeight = contentH;
        return metrics;
    }
    metrics.scale = std::min(static_cast<double>(pixelW) / contentW, static_cast<double>(pixelH) / contentH);
    metrics.visibleWidth = pixelW / metrics.scale;
    metrics.visibleHeight = pixelH / metrics.scale;
    metrics.originX = (contentW - metrics.visibleWidth) / 2.0;
    metrics.originY = (contentH - metrics.visibleHeight) / 2.0;
    return metrics;
}

}  // namespace engine
