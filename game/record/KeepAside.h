#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/KeepAside.h"

namespace game {

// Hears that a damaged file was kept aside: its name, the name it now has
// and why it could not be read.
using KeptAsideListener =
    std::function<void(std::string_view name, const std::string& asideName, const std::string& why)>;

// A file that exists but did not load as a JSON object (`loaded` says how)
// is kept aside as "<name>.unreadable-<today>" and the listener told.
std::optional<std::string> keepUnreadableAside(engine::JsonStore& store, std::string_view name,
                                               const engine::LoadResult& loaded, std::string_view today,
                                               const KeptAsideListener& onKeptAside);

}  // namespace game
