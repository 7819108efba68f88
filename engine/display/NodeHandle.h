#pragma once

#include <cstdint>

namespace engine {

// Refers to a display node without owning it; a handle to a removed node
// resolves to nothing, so tweens, timers and listeners can outlive nodes.
struct NodeHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live node

    bool isNull() const { return generation == 0; }
    bool operator==(const NodeHandle&) const = default;
};

}  // namespace engine
