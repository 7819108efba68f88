/*
 * Holds the saved record as one JSON object in memory and moves it to and from the store. Lookups
 * go through find, which treats JSON null as absent, and changes stay in memory until save is
 * called. Counter lists are rebuilt to full length before a single counter is written.
 */
#include "game/record/GameRecord.h"

#include <cstddef>
#include <utility>

namespace game {

namespace {

bool holdsUnreadableRecord(const engine::JsonStore& store) {
    const engine::LoadResult loaded = store.load(GameRecord::fileName);
    return loaded.isUndecodable() || (loaded.isDecoded() && !loaded.value.is_object());
}

}  // namespace

GameRecord::GameRecord(engine::Json value)
    : data(value.is_object() ? std::move(value) : engine::Json::object()), isBuiltFromNothing(false) {}

std::optional<GameRecord> GameRecord::load(const engine::JsonStore& store) {
    engine::LoadResult loaded = store.load(fileName);
    if (!loaded.isDecoded() || !loaded.value.is_object()) return std::nullopt;
    return GameRecord(std::move(loaded.value));
}

bool GameRecord::save(engine::JsonStore& store) const {
    // The stored file is looked at again at save time, but only for a record built from nothing;
    // one made from a JSON value skips the check and is written over whatever is stored.
    if (isBuiltFromNothing && holdsUnreadableRecord(store)) {
        store.reportLostSave(fileName, std::string(unreadableReason));
        return false;
    }
    return store.save(fileName, data);
}

std::optional<int> GameRecord::findCount(const CounterListKey& key, int number) const {
    if (number < 1 || number > key.length) return std::nullopt;
    const engine::Json* list = find(key.name);
    // Numbers start at 1 and the array at 0, so number 240 reads index 239. A stored list can be
    // shorter than key.length, hence the second check against its real size.
    auto index = static_cast<std::size_t>(number - 1);
    if (list == nullptr || !list->is_array() || index >= list->size()) return std::nullopt;
    const std::optional<int> count = readWholeNumber((*list)[index]);
    if (!count || *count < 0) return std::nullopt;
    return count;
}

void GameRecord::set(const CounterListKey& key, int number, int count) {
    if (number < 1 || number > key.length) return;
    // Gives the list its full length first, so the index written below exists even when the list
    // was missing, short or not an array.
    fitCounters(key);
    data[std::string(key.name)][static_cast<std::size_t>(number - 1)] = count;
}

void GameRecord::fitCounters(const CounterListKey& key, const GameRecord& gapSource) {
    // Collected in a separate array because findCount still reads the old list. With length 4, a
    // stored [3, null, -1] and a gap source of [9, 5] give [3, 5, 0, 0].
    engine::Json counts = engine::Json::array();
    for (int number = 1; number <= key.length; ++number)
        counts.push_back(findCount(key, number).value_or(gapSource.get(key, number)));
    put(key.name, std::move(counts));
}

const engine::Json* GameRecord::find(std::string_view name) const {
    auto found = data.find(std::string(name));
    if (found == data.end() || found->is_null()) return nullptr;
    return &*found;
}

void GameRecord::erase(std::string_view name) { data.erase(std::string(name)); }

void GameRecord::put(std::string_view name, engine::Json value) { data[std::string(name)] = std::move(value); }

}  // namespace game
