#pragma once

#include <string_view>

namespace game {

// "blipbash: " and the message on standard error. Paths and values from the
// command line or a file may hold any byte: none reaches the terminal raw.
void printErrorLine(std::string_view message);

}  // namespace game
