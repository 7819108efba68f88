#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/JsonCodec.h"
#include "engine/store/JsonStore.h"
#include "game/record/GameRecordKeys.h"
#include "game/record/GameRecordValue.h"

namespace game {

// A typed view of the saved record "gameData.json". Every reader gets the
// key's fallback when the key is missing or holds the wrong type, so a record
// from an old version, a damaged file or another device never breaks a reader.
// Setters take exactly the key's type, so whole numbers stay JSON integers.
class GameRecord final {
public:
    static constexpr std::string_view fileName = "gameData.json";
    // Why a save is lost: the stored record cannot be read, or a damaged
    // one cannot be kept aside either.
    static constexpr std::string_view unreadableReason = "saved file unreadable";
    static constexpr std::string_view stuckReason = "damaged, cannot move it";

    // An empty record, built from nothing (a reader's fallback when the file
    // cannot be read): every key reads its fallback.
    GameRecord() = default;
    // Anything but a JSON object is replaced by an empty object.
    explicit GameRecord(engine::Json value);

    // Nothing when the file is absent, does not decode or is not a JSON object.
    static std::optional<GameRecord> load(const engine::JsonStore& store);
    // A record built from nothing (and its copies) is never saved over a
    // stored file that cannot be read as a record, which may hold the
    // player's progress: that save is refused and reported as a lost one.
    bool save(engine::JsonStore& store) const;

    template <typename T>
    RecordValue<T> get(const RecordKey<T>& key) const {
        if (const engine::Json* stored = find(key.name)) {
            if (std::optional<RecordValue<T>> value = readValue(*stored, key)) return *value;
        }
        return RecordValue<T>(key.fallback);
    }
    // The counter of number n (1..length); 0 out of range or when not stored
    // as a whole number of at least 0.
    int get(const CounterListKey& key, int number) const { return findCount(key, number).value_or(0); }
    std::optional<int> findCount(const CounterListKey& key, int number) const;

    void set(const RecordKey<int>& key, std::same_as<int> auto value) { put(key.name, value); }
    void set(const RecordKey<double>& key, std::same_as<double> auto value) { put(key.name, value); }
    void set(const RecordKey<bool>& key, std::same_as<bool> auto value) { put(key.name, value); }
    void set(const RecordKey<std::string_view>& key, std::string_view value) { put(key.name, value); }
    // Out of range: ignored.
    void set(const CounterListKey& key, int number, int count);

    // Takes source's value when it is present and of the key's type; otherwise
    // the record keeps what it held.
    template <typename T>
    void setIfValid(const RecordKey<T>& key, const engine::Json* source) {
        if (source == nullptr) return;
        if (std::optional<RecordValue<T>> value = readValue(*source, key)) set(key, *value);
    }

    // Makes the list exactly key.length long, as readers only ever read that
    // far: each count it holds usable stays, every other (missing, null, of
    // another type, below 0) takes gapSource's, 0 when that has none either.
    void fitCounters(const CounterListKey& key, const GameRecord& gapSource);
    void fitCounters(const CounterListKey& key) { fitCounters(key, GameRecord{}); }

    // The stored value, or null when the key is absent or holds JSON null.
    const engine::Json* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    void erase(std::string_view name);

    const engine::Json& json() const { return data; }

private:
    void put(std::string_view name, engine::Json value);

    engine::Json data = engine::Json::object();
    bool isBuiltFromNothing = true;
};

}  // namespace game
