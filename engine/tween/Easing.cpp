/*
 * Turns clamped progress into an eased share, one formula per curve; the back curves leave the
 * range 0 to 1 on the way.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Makes outBack pass the target by about 10%.
constexpr double backOvershoot = 1.70158;
}

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
    case Easing::linear:
        return t;
    case Easing::outCubic: {
        const double u = t - 1.0;
        return u * u * u + 1.0;
    }
    case Easing::outExpo:
        // The formula alone would end at 1 - 2^-10, about 0.999.
        return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Easing::inCubic:
        return t * t * t;
    case Easing::outBack: {
        const double u = t - 1.0;
        return u * u * ((backOvershoot + 1.0) * u + backOvershoot) + 1.0;
    }
    case Easing::inOutBack: {
        const double s = backOvershoot * 1.525;
        double u = t * 2.0;
        // Dips below 0 first: t = 0.25 gives about -0.1.
        if (u < 1.0) return 0.5 * (u * u * ((s + 1.0) * u - s));
        u -= 2.0;
        return 0.5 * (u * u * ((s + 1.0) * u + s) + 2.0);
    }
    case Easing::continuousLoop:
        return t < 0.5 ? t * 2.0 : 2.0 - t * 2.0;
    }
    return t;
}

}  // namespace engine
