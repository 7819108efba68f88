#pragma once

#include "engine/app/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AlertButton {
    std::string label;
    std::function<void()> action;  // runs after the alert has closed; may be empty
};

struct Alert {
    std::string title;
    std::string text;
    std::vector<AlertButton> buttons;
};

// Shows an alert above every scene. While it is up it takes every touch;
// any of its buttons closes it, and the back key closes it without a choice.
// Returns the alert's group.
NodeHandle showAlert(Engine& engine, Alert alert);

}  // namespace engine
