#pragma once

#include <string_view>

#include "engine/store/JsonStore.h"
#include "game/record/GameRecord.h"

namespace game {

// Brings a record or files of an earlier version up to this format with eight
// migrations in a fixed order. Each tests its trigger on the record as the
// earlier ones left it; each that fires saves the whole record before the next
// is tested. version is the running version ("3.1.1").
void applyMigrations(GameRecord& record, engine::JsonStore& store, std::string_view version);

}  // namespace game
