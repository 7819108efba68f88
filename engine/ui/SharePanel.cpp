/*
 * Shows the link as the text of an ordinary two-button alert.
 */
#include "engine/ui/SharePanel.h"

#include "engine/ui/AlertPanel.h"

namespace engine {

void showSharePanel(Engine& engine, const std::string& link) {
    Device& device = engine.backend.device();
    // The link is captured by value because the press comes after this call returns.
    showAlert(engine, Alert{"Share", link,
                            {AlertButton{"Copy link", [&device, link] { device.copyToClipboard(link); }},
                             AlertButton{"Close", {}}}});
}

}  // namespace engine
