#pragma once

#include "game/play/PlayScreenConfig.h"

namespace game {

extern const PlayScreenConfig playScreenBConfig;

}  // namespace game
