#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/store/JsonCodec.h"
#include "game/record/GameRecordKeys.h"

namespace game {

// What a reader gets for a key of type T: a text key gives an owned string.
template <typename T>
using RecordValue = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

// A stored JSON value read as the key's type, or nothing when it is of another
// type. Whole numbers accept JSON integers and integral floats inside int's range.
std::optional<int> readValue(const engine::Json& value, const RecordKey<int>& key);
std::optional<double> readValue(const engine::Json& value, const RecordKey<double>& key);
std::optional<bool> readValue(const engine::Json& value, const RecordKey<bool>& key);
std::optional<std::string> readValue(const engine::Json& value, const RecordKey<std::string_view>& key);

std::optional<int> readWholeNumber(const engine::Json& value);

}  // namespace game
