#pragma once

#include <string>

namespace engine {

// The per-user folder SDL picks for the game's private files; "" if none.
std::string sdlPreferencesFolder(const char* organisation, const char* application);
// The folder holding the executable, ending in a separator; "" if unknown.
std::string sdlExecutableFolder();

}  // namespace engine
