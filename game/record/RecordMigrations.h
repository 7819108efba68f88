#pragma once

#include <string_view>

#include "engine/store/JsonStore.h"
#include "game/record/GameRecord.h"

namespace game {

// Brings a record of an earlier format up to this one with seven migrations
// in a fixed order. Each tests its trigger on the record as the earlier ones
// left it; each that fires saves the whole record before the next is tested.
// A migration gives defaults only to keys the record lacks. version is the
// running version, the project's.
void applyMigrations(GameRecord& record, engine::JsonStore& store, std::string_view version);

}  // namespace game
