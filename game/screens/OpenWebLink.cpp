/*
 * Picks the maker's link for a store and opens addresses in the browser; both modes end in the
 * same failure alert unless the device reports success.
 */
#include "game/screens/OpenWebLink.h"

#include "BuildSettings.h"
#include "engine/ui/AlertPanel.h"

namespace game {

namespace {
void showOpenFailure(engine::Engine& engine) {
    engine::showAlert(engine, {"Error:", "Could not open in the web browser", {{"OK", {}}}});
}
}  // namespace

std::string makerLink(std::string_view targetStore) {
    return targetStore == "google" ? settings::developerStorePageUrl : settings::makerSiteUrl;
}

void openWebLink(engine::Engine& engine, const std::string& address, WebLinkMode mode) {
    engine::Device& device = engine.backend.device();
    switch (mode) {
    case WebLinkMode::askFirst:
        // When canOpenUrl says no, openUrl is not called and the alert follows.
        if (device.canOpenUrl(address) && device.openUrl(address)) return;
        break;
    case WebLinkMode::openAndCheck:
        if (device.openUrl(address)) return;
        break;
    }
    showOpenFailure(engine);
}

}  // namespace game
