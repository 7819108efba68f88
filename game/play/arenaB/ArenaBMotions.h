/*
 * Declares the motion table that arena B's play screens point to.
 */
#pragma once

#include "game/play/MotionTable.h"

namespace game {

extern const MotionTable arenaBMotions;

}  // namespace game
