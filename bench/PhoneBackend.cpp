#include "bench/PhoneBackend.h"

#include "BuildSettings.h"
#include "game/startup/config.h"

#include <cstdlib>
#include <memory>

namespace bench {

engine::SdlBackend& phoneBackend() {
    static std::unique_ptr<engine::SdlBackend> backend = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const game::DisplayConfig display = game::config(1080, 1920);
        engine::SdlBackendOptions options;
        options.headless = true;
        options.pixelWidth = 1080;
        options.pixelHeight = 1920;
        options.contentWidth = display.contentWidth;
        options.contentHeight = display.contentHeight;
        options.assetDir = settings::assetDir;
        return std::make_unique<engine::SdlBackend>(options);
    }();
    return *backend;
}

}  // namespace bench
