#pragma once

namespace engine {

enum class Easing { linear, outCubic, outExpo, inOutBack, outBack, inCubic, continuousLoop };

// Progress 0..1 of an iteration mapped to the share of the way to the
// target. `continuousLoop` goes there and back: 0 at both ends, 1 halfway.
double ease(Easing easing, double t);

}  // namespace engine
