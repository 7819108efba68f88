#pragma once

#include "engine/app/Engine.h"

#include <string>
#include <string_view>

namespace game {

enum class WebLinkMode {
    askFirst,       // ask the device whether it can open the address, then open it
    openAndCheck,   // open at once and look at the device's answer
};

// The maker's developer page in the app store for a build made for the
// "google" store, else the maker's site.
std::string makerLink(std::string_view targetStore);

// Opens a web address in the device's browser; one that cannot be opened
// shows the alert "Error:" and the screen stays as it was.
void openWebLink(engine::Engine& engine, const std::string& address, WebLinkMode mode);

}  // namespace game
