#pragma once

#include <string_view>

#include "game/play/PlayScreenConfig.h"
#include "game/record/GameRecord.h"

namespace game {

// A new record: all 52 keys with their defaults in the file's order; both
// consent dates are today ("%d-%m-%Y") and the version is the running one.
GameRecord buildDefaultRecord(std::string_view today, std::string_view version);

// Brings a record that went through the migrations to all 52 keys, each of
// its type: a key that is missing or unusable (another type, a language other
// than the 11, a count below 0) takes gapSource's value when that one is
// usable, else a new record's value; the counter list is cut or padded to its
// length, and each counter it lacks or holds unusable takes gapSource's.
// True when the record changed, so the caller saves it once.
bool completeRecord(GameRecord& record, const GameRecord& gapSource, std::string_view today,
                    std::string_view version);

// The resume keys of one full arena, written with their defaults.
void writeResumeDefaults(GameRecord& record, const ResumeKeys& keys);

// Each key of the group that the record lacks (absent or null) takes its
// default; the keys it holds stay as they are.
void fillArenaRecords(GameRecord& record);
void fillResumeKeys(GameRecord& record);
void fillShortGameFlags(GameRecord& record);

}  // namespace game
