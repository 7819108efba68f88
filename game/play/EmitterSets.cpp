/*
 * Returns particle emitter settings as JSON objects, built afresh on each call, so a caller may
 * change its copy without affecting the next one. Both sets share the texture, particle limit,
 * blend functions and yCoordFlipped value. A key that one set leaves out, such as emitterType in
 * the dial's, is left to the code that reads the set.
 */
#include "game/play/EmitterSets.h"

namespace game {

nlohmann::json tapBurstEmitterSet() {
    // The list becomes a JSON object only while each entry is a pair that starts with a string;
    // one entry of another shape would turn the whole value into an array. The angle of -180 with
    // a variance of 180 spans a full circle, from -360 to 0.
    return {
        {"textureFileName", "image/particle_circle.png"},
        {"emitterType", 0},
        {"speed", 400},
        {"speedVariance", 30},
        {"radialAcceleration", 500},
        {"radialAccelVariance", 20},
        {"particleLifespan", 0.2},
        {"particleLifespanVariance", 0.1},
        {"startParticleSize", 5},
        {"startParticleSizeVariance", 53},
        {"finishParticleSize", 20},
        {"finishParticleSizeVariance", 10},
        {"startColorRed", 0.6},
        {"startColorGreen", 0},
        {"startColorBlue", 0.3},
        {"startColorAlpha", 0.8},
        {"startColorVarianceRed", 0.1},
        {"startColorVarianceGreen", 0.1},
        {"startColorVarianceBlue", 0.1},
        {"startColorVarianceAlpha", 0.1},
        {"finishColorRed", 0},
        {"finishColorGreen", 0.4},
        {"finishColorBlue", 0.4},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},
        {"yCoordFlipped", -1},
        {"maxParticles", 256},
        {"duration", 0.1},
        {"angle", -180},
        {"angleVariance", 180},
    };
}

nlohmann::json dialEmitterSet() {
    // Here the duration is -1 where the tap's burst has 0.1, so this set has no end time of its
    // own.
    return {
        {"textureFileName", "image/particle_circle.png"},
        {"maxParticles", 256},
        {"duration", -1},
        {"particleLifespan", 0.7237},
        {"angle", -244.11},
        {"angleVariance", -142.62},
        {"speedVariance", 90.79},
        {"gravityy", -671.05},
        {"tangentialAcceleration", -144.74},
        {"tangentialAccelVariance", -92.11},
        {"maxRadiusVariance", 72.63},
        {"rotatePerSecondVariance", 153.95},
        {"startParticleSize", 50.95},
        {"startParticleSizeVariance", 53.47},
        {"finishParticleSize", 64},
        {"finishParticleSizeVariance", 64},
        {"startColorRed", 0.8373094},
        {"startColorGreen", 0.3031555},
        {"startColorBlue", 1},
        {"startColorAlpha", 0.5},
        {"startColorVarianceAlpha", 0.5},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.5443883},
        {"finishColorBlue", 0.3699196},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},
        {"yCoordFlipped", -1},
    };
}

}  // namespace game
