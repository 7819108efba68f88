#pragma once

#include "game/cloud/CloudSlot.h"

namespace game {

// Saves the record, then, when signed in, settles "gameData.json" and the
// cloud-save slot once the slot's contents arrive: the slot's record, its
// gaps filled from the file's, replaces the caller's copy and the file when
// it counts more games than the file holds at that moment; otherwise the file's record is uploaded, as it
// is when the slot holds no copy yet. Contents that are not a record of the
// game show a toast and change neither side.
void syncRecordWithCloud(GameContext& context, SharedRecord record);

}  // namespace game
