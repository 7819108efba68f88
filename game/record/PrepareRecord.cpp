#include "game/record/PrepareRecord.h"

#include <optional>
#include <string>
#include <utility>

#include "game/record/RecordDefaults.h"
#include "game/record/RecordMigrations.h"

namespace game {
namespace {

constexpr int maxAsideCopies = 100;

std::optional<std::string> freeAsideName(const engine::JsonStore& store, std::string_view today) {
    std::string base = std::string(GameRecord::fileName) + ".unreadable-" + std::string(today);
    if (!store.exists(base)) return base;
    for (int copy = 2; copy <= maxAsideCopies; ++copy) {
        std::string candidate = base + "-" + std::to_string(copy);
        if (!store.exists(candidate)) return candidate;
    }
    return std::nullopt;
}

bool keepUnreadableRecord(engine::JsonStore& store, std::string_view today) {
    std::optional<std::string> asideName = freeAsideName(store, today);
    return asideName && store.moveAside(GameRecord::fileName, *asideName);
}

GameRecord loadOrBuild(engine::JsonStore& store, std::string_view today, std::string_view version) {
    engine::LoadResult loaded = store.load(GameRecord::fileName);
    if (loaded.isDecoded() && loaded.value.is_object()) return GameRecord(std::move(loaded.value));
    GameRecord record = buildDefaultRecord(today, version);
    // A file that could not be kept aside is never written over: this run
    // plays on the defaults in memory and the player's file stays.
    if (loaded.isMissing() || keepUnreadableRecord(store, today))
        record.save(store);
    else
        store.keepInMemory(GameRecord::fileName, record.json());
    return record;
}

}  // namespace

GameRecord prepareRecord(engine::JsonStore& store, std::string_view today, std::string_view version) {
    GameRecord record = loadOrBuild(store, today, version);
    applyMigrations(record, store, version);
    if (completeRecord(record, GameRecord{}, today, version)) record.save(store);
    return record;
}

}  // namespace game
