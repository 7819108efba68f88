#pragma once

#include "engine/app/Engine.h"

#include <string>
#include <string_view>

namespace game {

// The link the share button offers: the maker's developer page in the app
// store for a build made for the "google" store, else the maker's site.
std::string shareLink(std::string_view targetStore);

// The share button of the game-over and congratulation screens: the share
// pop-up with the link, or, when the device cannot share it, the alert
// "Cannot send message.".
void shareGameLink(engine::Engine& engine);

}  // namespace game
