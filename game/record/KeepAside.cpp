#include "game/record/KeepAside.h"

#include <limits>

namespace game {

std::optional<std::string> keepAside(engine::JsonStore& store, std::string_view name, std::string_view reason,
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

std::optional<std::string> keepUnreadableAside(engine::JsonStore& store, std::string_view name,
                                               const engine::LoadResult& loaded, std::string_view today,
                                               const KeptAsideListener& onKeptAside) {
    std::optional<std::string> asideName = keepAside(store, name, "unreadable", today);
    // A file that decodes to something other than an object has no decoder error.
    if (asideName && onKeptAside) onKeptAside(name, *asideName, loaded.isUndecodable() ? loaded.error.message : "not a JSON object");
    return asideName;
}

}  // namespace game
