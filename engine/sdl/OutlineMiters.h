#pragma once

#include "engine/display/Geometry.h"

#include <span>
#include <vector>

namespace engine {

// One mitred offset per corner of a closed outline, pointing out of the
// shape whichever way the outline runs: moving every corner by d times its
// miter moves every edge d out. Miters are limited, so spikes stay short.
void outwardMiters(std::span<const Point> outline, std::vector<Point>& miters);

}  // namespace engine
