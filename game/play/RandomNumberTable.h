#pragma once

#include "engine/core/Random.h"

#include <vector>

namespace game {

// n - 1 distinct whole numbers drawn uniformly from low..high, in the order
// drawn (a repeat is drawn again). Asking for more numbers than the range
// holds gives every number of the range once, so the draw always ends.
std::vector<int> randomNumberTable(engine::Random& random, int low, int high, int n);

}  // namespace game
