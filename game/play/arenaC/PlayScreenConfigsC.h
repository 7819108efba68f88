/*
 * Declares arena C's two finished play-screen rows, full and short.
 */
#pragma once

#include "game/play/PlayScreenConfig.h"

namespace game {

extern const PlayScreenConfig playScreenCConfig;
extern const PlayScreenConfig playScreenC1Config;

}  // namespace game
