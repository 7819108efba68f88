#pragma once

#include "engine/display/TouchEvent.h"
#include "engine/input/KeyEvent.h"

namespace engine {

// Where a backend delivers what the player does; positions in content units.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touch(TouchPhase phase, int touchId, double x, double y) = 0;
    // Returns true when the game consumed the key; false leaves it to the platform.
    virtual bool key(const KeyEvent& event) = 0;
    virtual void quitRequested() = 0;
};

}  // namespace engine
