#pragma once

#include <limits>
#include <type_traits>

namespace engine {

// a + b, held at the type's largest or smallest value instead of overflowing:
// counters fed from stored records may already sit at the top of the range.
template <typename T>
constexpr T saturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// a - b, held likewise.
template <typename T>
constexpr T saturatingSub(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
