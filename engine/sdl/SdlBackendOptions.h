#pragma once

#include <string>
#include <utility>

namespace engine {

struct SdlBackendOptions {
    bool headless = false;  // offscreen window, GLES2, dummy audio
    int pixelWidth = 0;     // 0: a 540x960 window
    int pixelHeight = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    std::string assetDir;
    std::string title;

    // An offscreen run of that many pixels showing that much content.
    static SdlBackendOptions offscreen(int pixelWidth, int pixelHeight, int contentWidth, int contentHeight,
                                       std::string assetDir = {}) {
        return {true, pixelWidth, pixelHeight, contentWidth, contentHeight, std::move(assetDir), {}};
    }
};

}  // namespace engine
