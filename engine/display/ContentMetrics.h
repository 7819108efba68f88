#pragma once

namespace engine {

// The content area and the part of it that the screen shows. With letterbox
// scaling the visible area can be larger than the content, so the origin of
// the visible area can lie left of or above 0.
struct ContentMetrics {
    double contentWidth = 0.0;
    double contentHeight = 0.0;
    double visibleWidth = 0.0;
    double visibleHeight = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    double scale = 1.0;  // device pixels per content unit

    double centerX() const { return contentWidth / 2.0; }
    double centerY() const { return contentHeight / 2.0; }
    // Positions given as fractions of the visible area.
    double visibleX(double fraction) const { return originX + fraction * visibleWidth; }
    double visibleY(double fraction) const { return originY + fraction * visibleHeight; }

    // Letterbox: the whole content fits, scaled evenly and centred.
    static ContentMetrics letterbox(int contentW, int contentH, int pixelW, int pixelH);
};

}  // namespace engine
