#pragma once

#include <string>

namespace engine {

// Escape, Backspace and a phone's back key all arrive named "back".
struct KeyEvent {
    std::string name;
    std::string phase;  // "down" or "up"
};

}  // namespace engine
