/*
 * Simulates particles in steps of time. The arrays live and motions share one index: live holds
 * what is drawn, motions what moves it, so both gain and lose elements together. update first lets
 * emit turn time into spawn calls, then ages each particle and either drops it or passes it to
 * advance. spawn draws a particle's random values once; from then on its path and look follow from
 * them, the settings and the time steps.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double lerp(double from, double to, double progress) { return from + (to - from) * progress; }

}  // namespace

// A negative maxParticles counts as 0, which leaves an emitter that never spawns. Reserving the
// full capacity keeps both arrays from reallocating, since emit stops spawning at capacity.
ParticleEmitter::ParticleEmitter(const EmitterParams& params, Random& source)
    : settings(params),
      random(source),
      capacity(static_cast<std::size_t>(std::max(params.maxParticles, 0))),
      rate(params.emissionRate()),
      ySign(params.yCoordFlipped == -1 ? 1.0 : -1.0) {
    live.reserve(capacity);
    motions.reserve(capacity);
}

void ParticleEmitter::update(double dtMs) {
    const double dt = dtMs / 1000.0;
    // Beyond this point dt is positive, so a particle with lifespan 0 is dropped below before
    // advance could divide by it.
    if (dt <= 0.0) return;
    if (emitting) emit(dt);
    for (std::size_t index = 0; index < live.size();) {
        Motion& motion = motions[index];
        motion.age += dt;
        if (motion.age >= motion.lifespan) {
            // removeAt moves the last particle into this slot, so index stays put to give that one
            // its turn.
            removeAt(index);
            continue;
        }
        advance(live[index], motion, dt);
        ++index;
    }
}

void ParticleEmitter::start() {
    emitting = true;
    elapsed = 0.0;
    pendingEmissions = 0.0;
}

void ParticleEmitter::stop() { emitting = false; }

void ParticleEmitter::emit(double dt) {
    // With a duration of 1 s, 0.95 s elapsed and a dt of 0.1 s, emission covers just the remaining
    // 0.05 s.
    const double emitTime = settings.isEndless() ? dt : std::min(dt, settings.duration - elapsed);
    elapsed += emitTime;
    // A full emitter banks no time, so freed slots refill at the normal rate.
    if (live.size() < capacity) pendingEmissions += emitTime * rate;
    // Whole particles spawn and the fraction carries over: at 50 a second, a 16 ms step adds 0.8,
    // the next brings it to 1.6, which spawns one and leaves 0.6.
    while (pendingEmissions >= 1.0 && live.size() < capacity) {
        spawn();
        pendingEmissions -= 1.0;
    }
    if (!settings.isEndless() && elapsed >= settings.duration) emitting = false;
}

// Size, rotation and color reach the Particle when advance runs later in the same update. Each
// vary call draws once from random, so reordering the calls changes which value gets which draw.
void ParticleEmitter::spawn() {
    Particle& particle = live.emplace_back();
    Motion& motion = motions.emplace_back();
    motion.lifespan = std::max(0.0, vary(settings.particleLifespan, settings.particleLifespanVariance));
    const double direction = radians(vary(settings.angle, settings.angleVariance));
    if (settings.emitterType == EmitterType::gravity) {
        aimGravityParticle(particle, motion, direction);
    } else {
        aimRadialParticle(motion, direction);
    }
    motion.startSize = std::max(0.0, vary(settings.startParticleSize, settings.startParticleSizeVariance));
    motion.finishSize = std::max(0.0, vary(settings.finishParticleSize, settings.finishParticleSizeVariance));
    motion.startRotation = vary(settings.rotationStart, settings.rotationStartVariance);
    motion.finishRotation = vary(settings.rotationEnd, settings.rotationEndVariance);
    // Braces evaluate left to right, so the channels draw in the order r, g, b, a, which advance
    // reads as 0 to 3.
    motion.startColor = {varyChannel(settings.startColorRed, settings.startColorVarianceRed),
                         varyChannel(settings.startColorGreen, settings.startColorVarianceGreen),
                         varyChannel(settings.startColorBlue, settings.startColorVarianceBlue),
                         varyChannel(settings.startColorAlpha, settings.startColorVarianceAlpha)};
    motion.finishColor = {varyChannel(settings.finishColorRed, settings.finishColorVarianceRed),
                          varyChannel(settings.finishColorGreen, settings.finishColorVarianceGreen),
                          varyChannel(settings.finishColorBlue, settings.finishColorVarianceBlue),
                          varyChannel(settings.finishColorAlpha, settings.finishColorVarianceAlpha)};
}

void ParticleEmitter::aimGravityParticle(Particle& particle, Motion& motion, double direction) {
    particle.x = settings.sourcePositionVariancex * random.spread();
    particle.y = settings.sourcePositionVariancey * random.spread();
    const double speed = vary(settings.speed, settings.speedVariance);
    motion.velocityX = std::cos(direction) * speed;
    // In a y-up set ySign is -1, so an angle of 90 degrees with a positive speed gives a negative
    // velocityY, which is upward in y-down content.
    motion.velocityY = std::sin(direction) * speed * ySign;
    motion.radialAcceleration = vary(settings.radialAcceleration, settings.radialAccelVariance);
    motion.tangentialAcceleration = vary(settings.tangentialAcceleration, settings.tangentialAccelVariance);
}

// Sets up the orbit alone; moveRadialParticle derives the position from it in the same update.
void ParticleEmitter::aimRadialParticle(Motion& motion, double direction) {
    motion.angle = direction;
    motion.turnPerSecond = radians(vary(settings.rotatePerSecond, settings.rotatePerSecondVariance));
    motion.startRadius = vary(settings.maxRadius, settings.maxRadiusVariance);
    motion.finishRadius = vary(settings.minRadius, settings.minRadiusVariance);
}

void ParticleEmitter::advance(Particle& particle, Motion& motion, double dt) const {
    // update has already dropped particles at or past their lifespan, so progress lies between 0
    // and 1.
    const double progress = motion.age / motion.lifespan;
    if (settings.emitterType == EmitterType::gravity) {
        moveGravityParticle(particle, motion, dt);
    } else {
        motion.angle += motion.turnPerSecond * dt;
        moveRadialParticle(particle, motion, progress);
    }
    particle.size = lerp(motion.startSize, motion.finishSize, progress);
    particle.rotation = lerp(motion.startRotation, motion.finishRotation, progress);
    particle.r = lerp(motion.startColor[0], motion.finishColor[0], progress);
    particle.g = lerp(motion.startColor[1], motion.finishColor[1], progress);
    particle.b = lerp(motion.startColor[2], motion.finishColor[2], progress);
    particle.a = lerp(motion.startColor[3], motion.finishColor[3], progress);
}

void ParticleEmitter::moveGravityParticle(Particle& particle, Motion& motion, double dt) const {
    // At the exact origin there is no outward direction, so both unit components become 0 and only
    // gravity accelerates the particle.
    const double distance = std::hypot(particle.x, particle.y);
    const double radialX = distance > 0.0 ? particle.x / distance : 0.0;
    const double radialY = distance > 0.0 ? particle.y / distance : 0.0;
    // A quarter turn anticlockwise in the set's own axes; mirrored sets turn the other way.
    const double tangentialX = -radialY * ySign;
    const double tangentialY = radialX * ySign;
    const double accelerationX = radialX * motion.radialAcceleration +
                                 tangentialX * motion.tangentialAcceleration + settings.gravityx;
    const double accelerationY = radialY * motion.radialAcceleration +
                                 tangentialY * motion.tangentialAcceleration + settings.gravityy * ySign;
    // Velocity changes before position, so this step's acceleration already affects this step's
    // movement.
    motion.velocityX += accelerationX * dt;
    motion.velocityY += accelerationY * dt;
    particle.x += motion.velocityX * dt;
    particle.y += motion.velocityY * dt;
}

void ParticleEmitter::moveRadialParticle(Particle& particle, const Motion& motion, double progress) const {
    const double radius = lerp(motion.startRadius, motion.finishRadius, progress);
    // The format places a radial particle opposite its angle.
    particle.x = -std::cos(motion.angle) * radius;
    particle.y = -std::sin(motion.angle) * radius * ySign;
}

// Fills the gap with the last element instead of shifting the rest, so the drawing order can
// change. Both arrays need the same move, or a particle would take on another's motion.
void ParticleEmitter::removeAt(std::size_t index) {
    live[index] = live.back();
    live.pop_back();
    motions[index] = motions.back();
    motions.pop_back();
}

double ParticleEmitter::vary(double value, double variance) { return value + variance * random.spread(); }

// Clamped at birth, so every blend between start and finish stays drawable.
double ParticleEmitter::varyChannel(double value, double variance) {
    return std::clamp(vary(value, variance), 0.0, 1.0);
}

}  // namespace engine
