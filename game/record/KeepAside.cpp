#include "game/record/KeepAside.h"

namespace game {

std::optional<std::string> keepUnreadableAside(engine::JsonStore& store, std::string_view name,
                                               const engine::LoadResult& loaded, std::string_view today,
                                               const KeptAsideListener& onKeptAside) {
    std::optional<std::string> asideName = engine::keepAside(store, name, "unreadable", today);
    // A file that decodes to something other than an object has no decoder error.
    if (asideName && onKeptAside) onKeptAside(name, *asideName, loaded.isUndecodable() ? loaded.error.message : "not a JSON object");
    return asideName;
}

}  // namespace game
