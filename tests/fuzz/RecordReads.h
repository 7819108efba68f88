#pragma once

#include "game/record/GameRecord.h"

#include <string>
#include <vector>

namespace fuzzing {

// Reads every stored key through the typed view as each of its four types,
// and the counter list at its ends, as the screens would.
inline void readEveryKey(const game::GameRecord& record) {
    std::vector<std::string> names;
    for (const auto& item : record.json().items()) names.push_back(item.key());
    for (const std::string& name : names) {
        (void)record.get(game::RecordKey<int>{name, 0});
        (void)record.get(game::RecordKey<double>{name, 0.0});
        (void)record.get(game::RecordKey<bool>{name, false});
        (void)record.get(game::RecordKey<std::string_view>{name, ""});
    }
    const game::CounterListKey& counters = game::keys::inGameAnalyticsBlipbashed;
    for (int number : {-1, 0, 1, counters.length, counters.length + 1}) (void)record.get(counters, number);
}

}  // namespace fuzzing
