#pragma once

#include "game/cloud/CloudSlot.h"

namespace game {

// When signed in: writes the record, as it stands when the slot has opened,
// into the cloud-save slot and saves it with its description and cover
// image. Nothing is reported; a slot that fails to open is left alone.
void uploadRecordToCloud(GameContext& context, SharedRecord record);

}  // namespace game
