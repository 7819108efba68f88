#pragma once

#include <string_view>

#include "game/record/GameRecord.h"

namespace game {

// A new record: all 52 keys with their defaults in the file's order; both
// consent dates are today ("%d-%m-%Y") and the version is the running one.
GameRecord buildDefaultRecord(std::string_view today, std::string_view version);

// The fifteen resume keys of the full arenas, written with their defaults.
void writeResumeDefaultsA(GameRecord& record);
void writeResumeDefaultsB(GameRecord& record);
void writeResumeDefaultsC(GameRecord& record);

void writeShortGameFlagDefaults(GameRecord& record);

}  // namespace game
