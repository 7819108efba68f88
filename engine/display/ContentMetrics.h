#pragma once

#include "engine/display/Geometry.h"

namespace engine {

// Device pixels the game draws in.
struct PixelArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelArea&) const = default;
};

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
    PixelArea screenArea;  // where the visible area lies on the device
    // The whole device in content units, at the visible area's scale: wider
    // than the visible area beside a landscape screen's column.
    double screenOriginX = 0.0;
    double screenWidth = 0.0;

    double centerX() const { return contentWidth / 2.0; }
    double centerY() const { return contentHeight / 2.0; }
    // Positions given as fractions of the visible area.
    double visibleX(double fraction) const { return originX + fraction * visibleWidth; }
    double visibleY(double fraction) const { return originY + fraction * visibleHeight; }
    double screenX(double fraction) const { return screenOriginX + fraction * screenWidth; }
    // Content units between the visible area and the screen's left and right edges.
    double barWidth() const { return originX - screenOriginX; }
    // Content units to device pixels: the visible area's origin lands on its
    // screen area's corner.
    Affine toPixels() const {
        return {scale, 0.0, 0.0, scale, screenArea.left - originX * scale, screenArea.top - originY * scale};
    }

    // Letterbox: the whole content fits the pixels, scaled evenly and centred.
    static ContentMetrics letterbox(int contentW, int contentH, int pixelW, int pixelH);
    // The game is laid out for portrait screens. A landscape one (wider than
    // tall) shows it in a centred 9:16 column as tall as the screen, as a
    // portrait phone of that height would, with bars either side.
    static PixelArea gameArea(int pixelW, int pixelH);
    // The content letterboxed into the screen's game area.
    static ContentMetrics forScreen(int contentW, int contentH, int pixelW, int pixelH);
};

}  // namespace engine
