#pragma once

#include "game/cloud/CloudSlot.h"

#include <nlohmann/json.hpp>

namespace game {

enum class CloudButton { upload, download };

// The settings screen's cloud buttons, on the screen's copy of the record.
// Signed in, upload writes the copy to the cloud and download syncs it;
// signed out, an interactive sign-in starts first, and the step then runs
// at once and stops short, as the copy does not say "logged in". Either way
// the slot list follows, deleting allowed only from download. Without a
// game-service client nothing happens.
void pressCloudButton(GameContext& context, const SharedRecord& record, CloudButton button);

// The settings screen's sign-in result, which may come after the player has
// left: the record as stored takes the phase, and so does the screen's copy,
// so a later save from the screen keeps it. No sync follows.
void onSettingsSignInResult(GameContext& context, GameRecord& screenCopy, const nlohmann::json& result);

}  // namespace game
