#pragma once

#include <string>

namespace engine {

struct SdlBackendOptions {
    bool headless = false;  // offscreen window, GLES2, dummy audio
    int pixelWidth = 0;     // 0: a 540x960 window
    int pixelHeight = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    std::string assetDir;
    std::string title;
};

}  // namespace engine
