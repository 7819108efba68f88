#include "game/record/GameRecord.h"

#include <cstddef>
#include <utility>

namespace game {

GameRecord::GameRecord(engine::Json value)
    : data(value.is_object() ? std::move(value) : engine::Json::object()) {}

std::optional<GameRecord> GameRecord::load(const engine::JsonStore& store) {
    engine::LoadResult loaded = store.load(fileName);
    if (!loaded.isDecoded() || !loaded.value.is_object()) return std::nullopt;
    return GameRecord(std::move(loaded.value));
}

bool GameRecord::save(engine::JsonStore& store) const { return store.save(fileName, data); }

int GameRecord::get(const CounterListKey& key, int number) const {
    if (number < 1 || number > key.length) return 0;
    const engine::Json* list = find(key.name);
    auto index = static_cast<std::size_t>(number - 1);
    if (list == nullptr || !list->is_array() || index >= list->size()) return 0;
    return readWholeNumber((*list)[index]).value_or(0);
}

void GameRecord::set(const CounterListKey& key, int number, int count) {
    if (number < 1 || number > key.length) return;
    padCounters(key);
    data[std::string(key.name)][static_cast<std::size_t>(number - 1)] = count;
}

void GameRecord::padCounters(const CounterListKey& key) {
    const engine::Json* stored = find(key.name);
    engine::Json counts = engine::Json::array();
    if (stored != nullptr && stored->is_array()) {
        for (const engine::Json& element : *stored) counts.push_back(readWholeNumber(element).value_or(0));
    }
    while (counts.size() < static_cast<std::size_t>(key.length)) counts.push_back(0);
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
