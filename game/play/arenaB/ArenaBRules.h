#pragma once

#include "game/play/ScoreBandRules.h"

namespace game {

// Constant-initialised, so other constants may refer to them at start-up.
extern const ScoreBandRules playScreenBRules;

}  // namespace game
