#pragma once

#include "engine/app/Engine.h"

namespace game {

// The share button of the game-over and congratulation screens: the share
// pop-up with the link, or, when the device cannot share it, the alert
// "Cannot send message.".
void shareGameLink(engine::Engine& engine);

}  // namespace game
