#pragma once

#include <string_view>

#include "engine/store/JsonStore.h"
#include "game/record/GameRecord.h"
#include "game/record/KeepAside.h"

namespace game {

// Run once per launch before any screen reads the record: loads
// "gameData.json", or builds the defaults when it is missing, takes into them
// the values of the earlier version's files and saves them; then applies the
// migrations. Earlier files beside a record that loads are kept aside, never
// merged over it. A file that exists but is not a JSON object, the record or
// an earlier one, is first kept aside as "<name>.unreadable-<today>" (with
// "-2", "-3"... when taken) and onKeptAside told; a record is then replaced
// by the defaults. When the record cannot be kept aside, the store keeps it
// in memory for the rest of the run, the file stays as it is and the store
// reports the run's saves as lost. Last, a record missing keys is completed;
// what the migrations and the completion changed is saved once, whole.
// today is "%d-%m-%Y"; version is the running one.
GameRecord prepareRecord(engine::JsonStore& store, std::string_view today, std::string_view version,
                         const KeptAsideListener& onKeptAside = {});

}  // namespace game
