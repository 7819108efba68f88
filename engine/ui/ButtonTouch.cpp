/*
 * Turns a ButtonTouch's three callbacks into one touch listener that follows a press from began to
 * ended or cancelled. Each event is tested against the current box of its target node, so a node
 * that moves or changes size is still judged correctly. isEnabled and showPressed are called
 * unchecked and must be set; action may be empty.
 */
#include "engine/ui/ButtonTouch.h"

namespace engine {

namespace {

// True when the content point lies inside the node's drawn box.
bool isPointInside(const DisplayList& displayList, NodeHandle handle, double x, double y) {
    const Node* node = displayList.get(handle);
    if (!node) return false;
    const std::optional<DisplayList::Box> box = displayList.localBounds(*node);
    const Affine transform = displayList.worldTransform(handle);
    // A transform that flattens the node, such as a scale of 0, has no inverse to bring the point
    // into local space.
    if (!box || !transform.isInvertible()) return false;
    const Point local = transform.applyInverse({x, y});
    return local.x >= box->left && local.x <= box->right && local.y >= box->top && local.y <= box->bottom;
}

}  // namespace

TouchListener buttonTouchListener(DisplayList& displayList, ButtonTouch button) {
    return [&displayList, button = std::move(button)](const TouchEvent& event) {
        const bool isInside = isPointInside(displayList, event.target, event.x, event.y);
        switch (event.phase) {
        case TouchPhase::began:
            // Returning false leaves the touch unclaimed by a disabled button.
            if (!button.isEnabled()) return false;
            button.showPressed(true);
            return true;
        case TouchPhase::moved:
            button.showPressed(isInside);
            return true;
        case TouchPhase::ended:
            // The pressed look is undone before the action runs, since the action may remove the
            // button.
            button.showPressed(false);
            // Checked again: the button may have been disabled while held.
            if (isInside && button.isEnabled() && button.action) button.action();
            return true;
        case TouchPhase::cancelled:
            button.showPressed(false);
            return true;
        }
        return true;
    };
}

}  // namespace engine
