#include "game/record/PrepareRecord.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/record/KeepAside.h"
#include "game/record/RecordDefaults.h"
#include "game/record/RecordMigrations.h"
#include "game/record/RecordMigrationsEarlierFiles.h"

namespace game {
namespace {

// The earlier version's values go into the new record before its first save,
// so no launch ever finds a saved record beside earlier files still to merge.
GameRecord buildRecord(engine::JsonStore& store, std::string_view today, std::string_view version,
                       const KeptAsideListener& onKeptAside) {
    GameRecord record = buildDefaultRecord(today, version);
    const std::vector<std::string_view> absorbed = absorbEarlierFiles(record, store, today, onKeptAside);
    if (record.save(store)) deleteEarlierFiles(store, absorbed);
    return record;
}

GameRecord loadOrBuild(engine::JsonStore& store, std::string_view today, std::string_view version,
                       const KeptAsideListener& onKeptAside) {
    engine::LoadResult loaded = store.load(GameRecord::fileName);
    if (loaded.isDecoded() && loaded.value.is_object()) {
        keepEarlierFilesAside(store, today);
        return GameRecord(std::move(loaded.value));
    }
    if (loaded.isMissing() || keepUnreadableAside(store, GameRecord::fileName, loaded, today, onKeptAside))
        return buildRecord(store, today, version, onKeptAside);
    // A file that could not be kept aside is never written over: this run
    // plays on the defaults in memory, the player's file and any earlier
    // files stay as they are, and the run ends as one whose saves failed.
    GameRecord record = buildDefaultRecord(today, version);
    store.keepInMemory(GameRecord::fileName, record.json());
    store.reportLostSave(GameRecord::fileName, std::string(GameRecord::stuckReason));
    return record;
}

}  // namespace

GameRecord prepareRecord(engine::JsonStore& store, std::string_view today, std::string_view version,
                         const KeptAsideListener& onKeptAside) {
    GameRecord record = loadOrBuild(store, today, version, onKeptAside);
    const bool isMigrated = applyMigrations(record, version);
    const bool isCompleted = completeRecord(record, GameRecord{}, today, version);
    if (isMigrated || isCompleted) record.save(store);
    return record;
}

}  // namespace game
