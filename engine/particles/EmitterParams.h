#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class EmitterType { gravity = 0, radial = 1 };

// One particle emitter's parameters, named and measured as in the Particle
// Designer emitter format: seconds, degrees, content units, colors 0..1.
// Each member notes the value a set gets when it leaves the key out.
struct EmitterParams {
    std::string textureFileName;                 // unset: "" (no image)
    EmitterType emitterType = EmitterType::gravity;  // unset: 0, gravity
    int maxParticles = 0;                        // unset: 0 (emits nothing)
    double duration = -1.0;                      // unset: -1, emits endlessly
    double particleLifespan = 0.0;               // unset: 0 (emits nothing)
    double particleLifespanVariance = 0.0;       // unset: 0
    double angle = 0.0;                          // unset: 0, along +x
    double angleVariance = 0.0;                  // unset: 0
    double sourcePositionVariancex = 0.0;        // unset: 0
    double sourcePositionVariancey = 0.0;        // unset: 0

    // Gravity type.
    double speed = 0.0;                          // unset: 0
    double speedVariance = 0.0;                  // unset: 0
    double gravityx = 0.0;                       // unset: 0
    double gravityy = 0.0;                       // unset: 0
    double radialAcceleration = 0.0;             // unset: 0
    double radialAccelVariance = 0.0;            // unset: 0
    double tangentialAcceleration = 0.0;         // unset: 0
    double tangentialAccelVariance = 0.0;        // unset: 0

    // Radial type.
    double maxRadius = 0.0;                      // unset: 0
    double maxRadiusVariance = 0.0;              // unset: 0
    double minRadius = 0.0;                      // unset: 0
    double minRadiusVariance = 0.0;              // unset: 0
    double rotatePerSecond = 0.0;                // unset: 0
    double rotatePerSecondVariance = 0.0;        // unset: 0

    double rotationStart = 0.0;                  // unset: 0
    double rotationStartVariance = 0.0;          // unset: 0
    double rotationEnd = 0.0;                    // unset: 0
    double rotationEndVariance = 0.0;            // unset: 0
    double startParticleSize = 0.0;              // unset: 0
    double startParticleSizeVariance = 0.0;      // unset: 0
    double finishParticleSize = 0.0;             // unset: 0
    double finishParticleSizeVariance = 0.0;     // unset: 0

    double startColorRed = 0.0;                  // unset: 0
    double startColorGreen = 0.0;                // unset: 0
    double startColorBlue = 0.0;                 // unset: 0
    double startColorAlpha = 0.0;                // unset: 0
    double startColorVarianceRed = 0.0;          // unset: 0
    double startColorVarianceGreen = 0.0;        // unset: 0
    double startColorVarianceBlue = 0.0;         // unset: 0
    double startColorVarianceAlpha = 0.0;        // unset: 0
    double finishColorRed = 0.0;                 // unset: 0
    double finishColorGreen = 0.0;               // unset: 0
    double finishColorBlue = 0.0;                // unset: 0
    double finishColorAlpha = 0.0;               // unset: 0, particles fade out
    double finishColorVarianceRed = 0.0;         // unset: 0
    double finishColorVarianceGreen = 0.0;       // unset: 0
    double finishColorVarianceBlue = 0.0;        // unset: 0
    double finishColorVarianceAlpha = 0.0;       // unset: 0

    int blendFuncSource = 770;                   // unset: 770, GL source alpha
    int blendFuncDestination = 771;              // unset: 771, GL one minus source alpha
    int yCoordFlipped = 1;                       // unset: 1; -1 means the set's y axis points down

    // Reads a set; unknown keys are ignored. Throws nlohmann::json::exception
    // when a key holds the wrong type, std::invalid_argument when the set is
    // not an object or emitterType is neither 0 nor 1.
    static EmitterParams fromJson(const nlohmann::json& set);

    // The format has no rate key: it fills maxParticles over one lifespan.
    double emissionRate() const;
    bool isEndless() const { return duration < 0.0; }
};

}  // namespace engine
