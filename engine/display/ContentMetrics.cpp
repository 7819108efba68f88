/*
 * Fits content of a fixed size to a device: gameArea picks the pixels to draw in, letterbox
 * derives scale and origin from that area's size, and forScreen joins the two and adds the area's
 * place on the whole device.
 */
#include "engine/display/ContentMetrics.h"

#include <algorithm>

namespace engine {

ContentMetrics ContentMetrics::letterbox(int contentW, int contentH, int pixelW, int pixelH) {
    ContentMetrics metrics;
    metrics.contentWidth = contentW;
    metrics.contentHeight = contentH;
    metrics.screenArea = {0, 0, pixelW, pixelH};
    // The scale stays 1 here, so forScreen can still divide by it.
    if (contentW <= 0 || contentH <= 0 || pixelW <= 0 || pixelH <= 0) {
        metrics.visibleWidth = contentW;
        metrics.visibleHeight = contentH;
        metrics.screenWidth = contentW;
        return metrics;
    }
    // The smaller ratio lets both sides fit: 320x480 content on 640x1136 pixels gets scale 2, a
    // visible height of 568 and an originY of -44.
    metrics.scale = std::min(static_cast<double>(pixelW) / contentW, static_cast<double>(pixelH) / contentH);
    metrics.visibleWidth = pixelW / metrics.scale;
    metrics.visibleHeight = pixelH / metrics.scale;
    metrics.originX = (contentW - metrics.visibleWidth) / 2.0;
    metrics.originY = (contentH - metrics.visibleHeight) / 2.0;
    metrics.screenOriginX = metrics.originX;
    metrics.screenWidth = metrics.visibleWidth;
    return metrics;
}

PixelArea ContentMetrics::gameArea(int pixelW, int pixelH) {
    if (pixelW <= pixelH) return {0, 0, pixelW, pixelH};
    // Rounds down: 1920x1080 gives a column 607 wide starting at pixel 656.
    const int width = std::max(1, pixelH * 9 / 16);
    return {(pixelW - width) / 2, 0, width, pixelH};
}

ContentMetrics ContentMetrics::forScreen(int contentW, int contentH, int pixelW, int pixelH) {
    const PixelArea area = gameArea(pixelW, pixelH);
    ContentMetrics metrics = letterbox(contentW, contentH, area.width, area.height);
    metrics.screenArea = area;
    metrics.screenOriginX = metrics.originX - area.left / metrics.scale;
    metrics.screenWidth = pixelW / metrics.scale;
    return metrics;
}

}  // namespace engine
