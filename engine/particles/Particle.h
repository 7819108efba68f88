#pragma once

namespace engine {

// One live particle as it is drawn: the emitter's texture centred at (x, y),
// size wide and high, turned by rotation and tinted by r, g, b, a.
struct Particle {
    double x = 0.0;         // content units from the emitter origin, +x right
    double y = 0.0;         // content units from the emitter origin, +y down
    double size = 0.0;      // diameter in content units, never negative
    double rotation = 0.0;  // degrees, clockwise on screen
    double r = 0.0;         // color components, each 0..1
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
};

}  // namespace engine
