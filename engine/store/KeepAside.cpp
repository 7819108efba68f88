#include "engine/store/KeepAside.h"

#include <limits>

namespace engine {

std::optional<std::string> keepAside(JsonStore& store, std::string_view name, std::string_view reason,
                                     std::string_view today) {
    const std::string base = std::string(name) + "." + std::string(reason) + "-" + std::string(today);
    for (int copy = 1; copy < std::numeric_limits<int>::max(); ++copy) {
        std::string candidate = copy == 1 ? base : base + "-" + std::to_string(copy);
        if (store.exists(candidate)) continue;
        if (store.moveAside(name, candidate)) return candidate;
        // Taken in between by another game: try the next. Free, yet the
        // rename failed: the folder leaves no way.
        if (!store.exists(candidate)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
