#pragma once

#include "engine/display/NodeHandle.h"

#include <functional>

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

// Coordinates are content units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0.0;
    double y = 0.0;
    double startX = 0.0;
    double startY = 0.0;
    int touchId = 0;
    NodeHandle target;
};

struct TapEvent {
    double x = 0.0;
    double y = 0.0;
    NodeHandle target;
};

// Returning true swallows the event: nodes below never see it.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

}  // namespace engine
