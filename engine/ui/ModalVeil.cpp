/*
 * Provides the input barrier behind modal panels: a filled rectangle whose listeners claim what
 * reaches them.
 */
#include "engine/ui/ModalVeil.h"

namespace engine {

NodeHandle addModalVeil(DisplayList& displayList, NodeHandle parent, const ContentMetrics& metrics, Color color) {
    const NodeHandle veil = displayList.createRect(parent, metrics.screenX(0.5), metrics.visibleY(0.5),
                                                   metrics.screenWidth, metrics.visibleHeight);
    Node& node = *displayList.get(veil);
    node.fill = Paint::solid(color);
    swallowTouches(node);
    return veil;
}

void swallowTouches(Node& node) {
    // Touches and taps have separate listeners, so both are set. They replace earlier ones; a
    // node's own listener must be assigned afterwards.
    node.onTouch = [](const TouchEvent&) { return true; };
    node.onTap = [](const TapEvent&) { return true; };
}

}  // namespace engine
