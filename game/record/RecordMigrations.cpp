#include "game/record/RecordMigrations.h"

#include <cstddef>

#include "game/record/RecordDefaults.h"
#include "game/record/RecordMigrationsEarlierFiles.h"

namespace game {
namespace {

bool stampVersion(GameRecord& record, std::string_view version) {
    const engine::Json* stored = record.find(keys::gameSettingsVersion.name);
    if (stored != nullptr && stored->is_string() && stored->get<std::string>() == version) return false;
    record.set(keys::gameSettingsVersion, version);
    return true;
}

// Arena A takes the single arena's values; the other arenas keep what they
// hold and start at 0 and false only when they have nothing.
bool splitArenaRecords(GameRecord& record) {
    const RecordKey<int>& oldLevel = earlierKeys::inGameAnalyticsMaxLevelReached;
    const RecordKey<bool>& oldCompleted = earlierKeys::inGameAnalyticsGameCompleted;
    if (!record.has(oldCompleted.name)) return false;
    record.setIfValid(keys::inGameAnalyticsMaxLevelReachedA, record.find(oldLevel.name));
    record.setIfValid(keys::inGameAnalyticsGameCompletedA, record.find(oldCompleted.name));
    fillArenaRecords(record);
    record.erase(oldLevel.name);
    record.erase(oldCompleted.name);
    return true;
}

bool addCounters(GameRecord& record) {
    if (record.has(keys::inGameAnalyticsBlipbashed.name)) return false;
    record.fitCounters(keys::inGameAnalyticsBlipbashed);
    return true;
}

// Fits rather than zeroing, so the counts a short list held are kept; a
// longer one is cut, as nothing reads past its length.
bool completeCounters(GameRecord& record) {
    const CounterListKey& key = keys::inGameAnalyticsBlipbashed;
    const engine::Json* list = record.find(key.name);
    if (list != nullptr && list->is_array() && list->size() == static_cast<std::size_t>(key.length)) return false;
    record.fitCounters(key);
    return true;
}

bool addFormatVersion(GameRecord& record) {
    if (record.has(keys::dbVersion.name)) return false;
    record.set(keys::dbVersion, keys::dbVersion.fallback);
    return true;
}

bool renameConsentFlag(GameRecord& record) {
    const RecordKey<bool>& oldFlag = earlierKeys::consentDataAppodealConsentPopUpShownOnce;
    if (!record.has(oldFlag.name)) return false;
    record.setIfValid(keys::consentPopUpShownOnce, record.find(oldFlag.name));
    record.erase(oldFlag.name);
    return true;
}

// Fire on one marker key each, and fill only what the record lacks: the
// other keys of the group may hold a saved game or completed short games.
bool addResumeKeys(GameRecord& record) {
    if (record.has(keys::inGameAnalyticsTimeLeftA.name)) return false;
    fillResumeKeys(record);
    return true;
}

bool addShortGameFlags(GameRecord& record) {
    if (record.has(keys::inGameAnalyticsGameCompletedA1.name)) return false;
    fillShortGameFlags(record);
    return true;
}

}  // namespace

bool applyMigrations(GameRecord& record, std::string_view version) {
    bool changed = stampVersion(record, version);
    for (bool (*migrate)(GameRecord&) : {splitArenaRecords, addCounters, completeCounters, addFormatVersion,
                                         renameConsentFlag, addResumeKeys, addShortGameFlags})
        changed = migrate(record) || changed;
    return changed;
}

}  // namespace game
