#pragma once

#include "engine/input/KeyEvent.h"
#include "game/context/GameContext.h"

namespace game {

// The back-key router, the one place the back key is handled. Acts on the
// release of "back" by the name of the current scene (the play screen while
// the pause overlay is up over it) and gives true when it consumed the key.
// Every other key and phase is left to the platform.
bool onKeyEvent(GameContext& context, const engine::KeyEvent& event);

}  // namespace game
