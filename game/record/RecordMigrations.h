#pragma once

#include <string_view>

#include "game/record/GameRecord.h"

namespace game {

// Brings a record of an earlier format up to this one with eight migrations
// in a fixed order, each a step from a record to a record that tests its
// trigger on what the steps before it left. A migration gives defaults only
// to keys the record lacks. True when a step changed the record, which the
// caller then saves once. version is the running version, the project's.
bool applyMigrations(GameRecord& record, std::string_view version);

}  // namespace game
