#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/JsonStore.h"

namespace engine {

// Renames the file `name` to "<name>.<reason>-<today>", or to the first free
// of "-2", "-3" and on after it: the count has no end, so a name is always
// free, and the rename never replaces a copy kept earlier, nor one another
// game keeps in the meantime. Gives the new name; nothing when the file
// stays where it is.
std::optional<std::string> keepAside(JsonStore& store, std::string_view name, std::string_view reason,
                                     std::string_view today);

}  // namespace engine
