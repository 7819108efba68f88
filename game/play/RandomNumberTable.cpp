/*
 * Draws by rejection: each number is checked against a set of those already taken and kept only if
 * it is new, while a vector preserves the drawing order.
 */
#include "game/play/RandomNumberTable.h"

#include <algorithm>
#include <unordered_set>

namespace game {

std::vector<int> randomNumberTable(engine::Random& random, int low, int high, int n) {
    std::vector<int> numbers;
    if (high < low || n <= 1) return numbers;
    // Widened before subtracting, as a range such as INT_MIN..INT_MAX holds more values than an
    // int can count.
    const long long rangeSize = static_cast<long long>(high) - low + 1;
    const auto wanted = static_cast<std::size_t>(std::min<long long>(n - 1, rangeSize));
    std::unordered_set<int> taken;
    numbers.reserve(wanted);
    while (numbers.size() < wanted) {
        const int drawn = random.between(low, high);
        if (taken.insert(drawn).second) numbers.push_back(drawn);
    }
    return numbers;
}

}  // namespace game
