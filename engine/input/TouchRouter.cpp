/*
 * Follows each touch by its id from began to ended or cancelled. Began records the start point and
 * the layers to search; later phases go to the object that took began or, while there is none, to
 * the first one under the finger that accepts them. Listeners may change the display list or call
 * back into the router, so what is needed later is copied first.
 */
#include "engine/input/TouchRouter.h"

#include <cmath>

namespace engine {

namespace {
constexpr double tapSlop = 20.0;  // content units a tap may wander
}

std::vector<NodeHandle> TouchRouter::objectsUnder(const std::vector<NodeHandle>& reach, double x, double y) const {
    std::vector<NodeHandle> under;
    for (NodeHandle layer : reach) {
        std::vector<NodeHandle> hits = displayList.hitTest(layer, x, y);
        under.insert(under.end(), hits.begin(), hits.end());
    }
    return under;
}

bool TouchRouter::deliverTouch(NodeHandle handle, const TouchEvent& event) {
    Node* node = displayList.get(handle);
    if (!node || !node->onTouch) return false;
    // Copy: the listener may remove its own node.
    TouchListener listener = node->onTouch;
    TouchEvent targeted = event;
    targeted.target = handle;
    return listener(targeted);
}

void TouchRouter::touch(TouchPhase phase, int touchId, double x, double y) {
    if (phase == TouchPhase::began) active[touchId] = Active{{}, x, y, false, layers()};
    auto found = active.find(touchId);
    if (found == active.end()) return;
    Active& state = found->second;
    // Once set it stays set: a touch that strays beyond the slop and comes back is no tap.
    if (std::hypot(x - state.startX, y - state.startY) > tapSlop) state.hasMovedFar = true;
    const TouchEvent event{phase, x, y, state.startX, state.startY, touchId, {}};
    const NodeHandle focus = state.focus;
    const bool isTap = phase == TouchPhase::ended && !state.hasMovedFar;
    const std::vector<NodeHandle> reach = state.reach;
    // Erased before the listeners run. `state` dangles from here on, hence the copies above.
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) active.erase(found);

    if (!focus.isNull() && displayList.isAlive(focus)) {
        deliverTouch(focus, event);
    } else {
        for (NodeHandle handle : objectsUnder(reach, x, y)) {
            if (!deliverTouch(handle, event)) continue;
            if (phase == TouchPhase::began) {
                // Looked up afresh, since the listener may have ended this very touch.
                auto again = active.find(touchId);
                if (again != active.end()) again->second.focus = handle;
            }
            break;
        }
    }
    // The tap searches again, after the ended event, and need not go to the focus.
    if (isTap) deliverTap(reach, x, y);
}

void TouchRouter::deliverTap(const std::vector<NodeHandle>& reach, double x, double y) {
    for (NodeHandle handle : objectsUnder(reach, x, y)) {
        Node* node = displayList.get(handle);
        if (!node || !node->onTap) continue;
        TapListener listener = node->onTap;
        if (listener(TapEvent{x, y, handle})) break;
    }
}

}  // namespace engine
