/*
 * Declares the configuration rows for arena B's full game and two short games.
 */
#pragma once

#include "game/play/PlayScreenConfig.h"

namespace game {

extern const PlayScreenConfig playScreenBConfig;
extern const PlayScreenConfig playScreenB1Config;
extern const PlayScreenConfig playScreenB2Config;

}  // namespace game
