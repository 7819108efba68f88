#pragma once

#include "game/context/GameContext.h"

namespace game {

// Registers every scene of the game under its name.
void registerScenes(GameContext& context);

}  // namespace game
