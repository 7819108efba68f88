#pragma once

#include "engine/display/DisplayList.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

// Delivers touches to display objects, topmost first. The object that
// swallows a touch's "began" keeps it until it ends; a tap is a touch that
// ends close to where it began. A touch searches, for its whole life, only the
// layers that took touches when it began.
class TouchRouter final {
public:
    // The subtrees to search, topmost first; a modal layer ends the list.
    using Layers = std::function<std::vector<NodeHandle>()>;

    TouchRouter(DisplayList& displayList, Layers layers) : displayList(displayList), layers(std::move(layers)) {}

    void touch(TouchPhase phase, int touchId, double x, double y);

private:
    struct Active {
        NodeHandle focus;
        double startX = 0.0;
        double startY = 0.0;
        bool hasMovedFar = false;
        std::vector<NodeHandle> reach;
    };
    std::vector<NodeHandle> objectsUnder(const std::vector<NodeHandle>& reach, double x, double y) const;
    bool deliverTouch(NodeHandle handle, const TouchEvent& event);
    void deliverTap(const std::vector<NodeHandle>& reach, double x, double y);

    DisplayList& displayList;
    Layers layers;
    std::map<int, Active> active;
};

}  // namespace engine
