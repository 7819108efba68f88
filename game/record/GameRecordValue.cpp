/*
 * Turns one stored JSON value into the type its key asks for, or into nothing when it does not
 * fit. The unnamed key argument only selects the overload; whole numbers go through
 * readWholeNumber, which counter lists use as well.
 */
#include "game/record/GameRecordValue.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

constexpr std::int64_t smallestInt = std::numeric_limits<int>::min();
constexpr std::int64_t largestInt = std::numeric_limits<int>::max();

}  // namespace

std::optional<int> readWholeNumber(const engine::Json& value) {
    // Must come before the signed branch, because is_number_integer also accepts unsigned numbers:
    // 18446744073709551615 read as a signed 64-bit value would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(largestInt)) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < smallestInt || number > largestInt) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        auto number = value.get<double>();
        // Range checked before the cast: converting an out-of-range double is undefined.
        if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
        // Both limits are exact as doubles, so 2147483647.0 is accepted and 2147483648.0 is not.
        if (number < static_cast<double>(smallestInt) || number > static_cast<double>(largestInt)) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<int> readValue(const engine::Json& value, const RecordKey<int>&) {
    return readWholeNumber(value);
}

std::optional<double> readValue(const engine::Json& value, const RecordKey<double>&) {
    // Accepts integers too, since a whole-valued number may be stored without a fraction.
    if (!value.is_number()) return std::nullopt;
    auto number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<bool> readValue(const engine::Json& value, const RecordKey<bool>&) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::string> readValue(const engine::Json& value, const RecordKey<std::string_view>&) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace game
