#pragma once

namespace game {

// Display settings, fixed before anything else runs.
struct DisplayConfig {
    int contentWidth = 0;
    int contentHeight = 0;
    static constexpr int framesPerSecond = 60;
    static constexpr int soundRate = 22050;
    static constexpr double doubleImageScale = 1.5;  // "@2x" images from this content scale
};

// The content size for a device of pixelWidth x pixelHeight; a landscape
// device lays the game out for its portrait game area.
DisplayConfig config(int pixelWidth, int pixelHeight);

}  // namespace game
