/*
 * Declares arena A's four finished play-screen rows, one for each of its games.
 */
#pragma once

#include "game/play/PlayScreenConfig.h"

namespace game {

extern const PlayScreenConfig playScreenAConfig;
extern const PlayScreenConfig playScreenA1Config;
extern const PlayScreenConfig playScreenA2Config;
extern const PlayScreenConfig playScreenA3Config;

}  // namespace game
