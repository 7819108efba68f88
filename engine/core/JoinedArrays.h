#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The elements of the first array, then those of the second: for tables
// put together at compile time.
template <typename T, std::size_t First, std::size_t Second>
constexpr std::array<T, First + Second> join(const std::array<T, First>& first, const std::array<T, Second>& second) {
    std::array<T, First + Second> joined{};
    for (std::size_t k = 0; k < First; ++k) joined[k] = first[k];
    for (std::size_t k = 0; k < Second; ++k) joined[First + k] = second[k];
    return joined;
}

}  // namespace engine
