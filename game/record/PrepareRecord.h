#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/store/JsonStore.h"
#include "game/record/GameRecord.h"

namespace game {

// Run once per launch before any screen reads the record: loads
// "gameData.json", or builds the defaults when it is missing, takes into them
// the values of the earlier version's files and saves them; then applies the
// migrations. Earlier files beside a record that loads are kept aside, never
// merged over it. A file that exists but is not a JSON object is first kept
// aside as "gameData.json.unreadable-<today>" (with "-2", "-3"... when taken),
// then replaced by the defaults; when it cannot be kept aside, the store keeps
// the record in memory for the rest of the run and the file stays as it is.
// Last, a record missing keys is completed and saved once.
// today is "%d-%m-%Y"; version is the running one. onKeptAside hears when an
// unreadable record was kept aside: the name it now has and why it could not
// be read.
using KeptAsideListener = std::function<void(const std::string& asideName, const std::string& why)>;
GameRecord prepareRecord(engine::JsonStore& store, std::string_view today, std::string_view version,
                         const KeptAsideListener& onKeptAside = {});

}  // namespace game
