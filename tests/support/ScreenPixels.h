#pragma once

#include "engine/app/Backend.h"
#include "engine/display/DisplayList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A frame as a player's tool sees it: saved as PNG and read back.
class ScreenPixels final {
public:
    struct Rgb {
        int r = 0, g = 0, b = 0;
    };

    // Empty when the file does not load.
    explicit ScreenPixels(const std::string& pngPath);
    // Draws the list, saves the frame to a temporary file and reads it back.
    static ScreenPixels capture(engine::Backend& backend, const engine::DisplayList& list);

    bool isLoaded() const { return !rgba.empty(); }
    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    Rgb pixel(int x, int y) const;
    // The red channel: the ink of white drawn on black.
    int grey(int x, int y) const { return pixel(x, y).r; }

private:
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace testing_support
