#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/JsonStore.h"

namespace game {

// Renames the file `name` to "<name>.<reason>-<today>", or to the first free
// of "-2" to "-100" after it, so no copy kept earlier is ever written over.
// Gives the new name; nothing when the file stays where it is.
std::optional<std::string> keepAside(engine::JsonStore& store, std::string_view name, std::string_view reason,
                                     std::string_view today);

}  // namespace game
