/*
 * Builds one offscreen SDL backend on the first call and returns that same one afterwards.
 */
#include "bench/PhoneBackend.h"

#include "BuildSettings.h"
#include "game/startup/Config.h"

#include <cstdlib>
#include <memory>

namespace bench {

engine::SdlBackend& phoneBackend() {
    static std::unique_ptr<engine::SdlBackend> backend = [] {
        // The final 0 keeps a driver already set in the environment; SDL reads both names when it
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const game::DisplayConfig display = game::config(1080, 1920);
        return std::make_unique<engine::SdlBackend>(engine::SdlBackendOptions::offscreen(
            1080, 1920, display.contentWidth, display.contentHeight, settings::assetDir));
    }();
    return *backend;
}

}  // namespace bench
