#pragma once

#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"

#include <nlohmann/json.hpp>

namespace game {

// Start-up's sign-in, on the record that start-up prepared: the one
// interactive sign-in of a first launch (marked done at once, whatever its
// result), else a silent one while the record says "logged in", else none.
void signInAtStart(GameContext& context, GameRecord& record);

// Start-up's sign-in listener: the record as stored when the result arrives
// takes the result, and a "logged in" result is followed by a cloud sync.
void onStartupSignInResult(GameContext& context, const nlohmann::json& result);

}  // namespace game
