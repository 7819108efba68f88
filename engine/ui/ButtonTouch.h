#pragma once

#include "engine/display/DisplayList.h"

#include <functional>

namespace engine {

// The touch rule every button follows: the press shows while the touch is
// inside, and the action runs only when the touch ends inside. The node
// that swallows "began" keeps the touch, so a finger sliding off and back
// on is still followed.
struct ButtonTouch {
    std::function<bool()> isEnabled;
    std::function<void(bool isPressed)> showPressed;
    std::function<void()> action;
};

TouchListener buttonTouchListener(DisplayList& displayList, ButtonTouch button);

}  // namespace engine
