#pragma once

#include <string>
#include <string_view>

namespace engine {

// Printable ASCII as it is, a backslash doubled and every other byte as
// \xNN, so text from a script cannot send escape sequences to a terminal.
std::string escapeUnprintable(std::string_view text);

}  // namespace engine
