#pragma once

#include <string_view>

namespace engine {

// A plain file name that cannot leave its folder: not empty, not ".", and
// without '/', '\\', ".." or NUL.
bool isPlainFileName(std::string_view name);

}  // namespace engine
