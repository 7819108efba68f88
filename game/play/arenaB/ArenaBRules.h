#pragma once

#include "game/play/ScoreBandRules.h"

namespace game {

// Constant-initialised, so other constants may refer to them at start-up.
extern const ScoreBandRules playScreenBRules;
extern const ScoreBandRules playScreenB1Rules;
extern const ScoreBandRules playScreenB2Rules;

}  // namespace game
