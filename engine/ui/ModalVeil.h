#pragma once

#include "engine/display/Color.h"
#include "engine/display/ContentMetrics.h"
#include "engine/display/DisplayList.h"

namespace engine {

// A rectangle over the whole screen, bars included, that swallows every
// touch and tap, so nothing below reacts while a panel stands on it.
NodeHandle addModalVeil(DisplayList& displayList, NodeHandle parent, const ContentMetrics& metrics, Color color);

// Makes the node take every touch and tap that reaches it.
void swallowTouches(Node& node);

}  // namespace engine
