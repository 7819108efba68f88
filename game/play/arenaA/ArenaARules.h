#pragma once

#include "game/play/ScoreBandRules.h"

namespace game {

// Constant-initialised, so other constants may refer to them at start-up.
extern const ScoreBandRules playScreenARules;
extern const ScoreBandRules playScreenA1Rules;
extern const ScoreBandRules playScreenA2Rules;
extern const ScoreBandRules playScreenA3Rules;

}  // namespace game
