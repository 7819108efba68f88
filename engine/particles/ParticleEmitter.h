#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/EmitterParams.h"
#include "engine/particles/Particle.h"

namespace engine {

// Simulates one emitter of the Particle Designer format; drawing is the
// renderer's. Emission starts at construction. Content is y-down: a set with
// yCoordFlipped -1 is already y-down, any other set is y-up and is mirrored.
// Radial-type particles circle the origin and ignore the position variance.
class ParticleEmitter final {
public:
    ParticleEmitter(const EmitterParams& params, Random& random);
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    // Emits for the part of dtMs inside the duration, then ages and moves
    // every particle by dtMs and drops those past their lifespan.
    void update(double dtMs);
    // Emits again for a whole duration; live particles stay.
    void start();
    // Stops emitting; live particles run out their lifespans.
    void stop();
    bool isActive() const { return emitting; }

    std::span<const Particle> particles() const { return live; }
    const EmitterParams& params() const { return settings; }

private:
    struct Motion {
        double age = 0.0;
        double lifespan = 0.0;
        double velocityX = 0.0;
        double velocityY = 0.0;
        double radialAcceleration = 0.0;
        double tangentialAcceleration = 0.0;
        double angle = 0.0;             // radians, radial type
        double turnPerSecond = 0.0;     // radians a second, radial type
        double startRadius = 0.0;
        double finishRadius = 0.0;
        double startSize = 0.0;
        double finishSize = 0.0;
        double startRotation = 0.0;
        double finishRotation = 0.0;
        std::array<double, 4> startColor{};
        std::array<double, 4> finishColor{};
    };

    void emit(double dt);
    void spawn();
    void aimGravityParticle(Particle& particle, Motion& motion, double direction);
    void aimRadialParticle(Motion& motion, double direction);
    void advance(Particle& particle, Motion& motion, double dt) const;
    void moveGravityParticle(Particle& particle, Motion& motion, double dt) const;
    void moveRadialParticle(Particle& particle, const Motion& motion, double progress) const;
    void removeAt(std::size_t index);
    double vary(double value, double variance);
    double varyChannel(double value, double variance);

    EmitterParams settings;
    Random& random;
    std::size_t capacity;
    double rate;
    // Format y to content y: +1 when the set is already y-down.
    double ySign;
    bool emitting = true;
    double elapsed = 0.0;
    double pendingEmissions = 0.0;
    std::vector<Particle> live;
    std::vector<Motion> motions;
};

}  // namespace engine
