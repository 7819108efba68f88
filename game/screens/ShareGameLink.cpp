#include "game/screens/ShareGameLink.h"

#include "BuildSettings.h"
#include "engine/ui/AlertPanel.h"
#include "engine/ui/SharePanel.h"
#include "game/screens/OpenWebLink.h"

namespace game {

void shareGameLink(engine::Engine& engine) {
    const std::string link = makerLink(settings::targetStore);
    // The desktop pop-up shares by copying; a link the device could not
    // open would be no use to whoever receives it.
    if (engine.backend.device().canOpenUrl(link)) {
        engine::showSharePanel(engine, link);
        return;
    }
    engine::showAlert(engine, {"Cannot send message.", "Please setup your social account.", {{"OK", {}}}});
}

}  // namespace game
