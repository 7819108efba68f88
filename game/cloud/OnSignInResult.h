#pragma once

#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"

#include <nlohmann/json.hpp>

namespace game {

enum class SignInOutcome { failed, loggedIn, loggedOut };

// A result without error stores its phase in the record's `gpgsDataUserPref`
// and saves the record; the caller's own step follows on `loggedIn`. A result
// with an error, or without a phase the game knows, shows the whole result
// as indented JSON in a toast and leaves the record alone.
SignInOutcome onSignInResult(GameContext& context, GameRecord& record, const nlohmann::json& result);

}  // namespace game
