#pragma once

#include <string_view>

#include "engine/store/JsonStore.h"

namespace game {

// Renames the file `name` to "<name>.<reason>-<today>", or to the first free
// of "-2" to "-100" after it, so no copy kept earlier is ever written over.
// False when the file stays where it is.
bool keepAside(engine::JsonStore& store, std::string_view name, std::string_view reason, std::string_view today);

}  // namespace game
