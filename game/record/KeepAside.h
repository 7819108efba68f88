#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/JsonStore.h"

namespace game {

// Renames the file `name` to "<name>.<reason>-<today>", or to the first free
// of "-2", "-3" and on after it: the count has no end, so a name is always
// free, and the rename never replaces a copy kept earlier, nor one another
// game keeps in the meantime. Gives the new name; nothing when the file
// stays where it is.
std::optional<std::string> keepAside(engine::JsonStore& store, std::string_view name, std::string_view reason,
                                     std::string_view today);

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
