/*
 * Turns a JSON object into emitter parameters by way of two tables that pair each key with a
 * pointer to the member it fills. fromJson starts from a default-constructed set and overwrites
 * only the keys it finds, so the defaults in the struct are the values of absent keys. The texture
 * name and emitter type are read on their own, as they fit neither table. A bad value throws out
 * of fromJson, so a caller never receives a half-read set.
 */
#include "engine/particles/EmitterParams.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using NumberField = std::pair<std::string_view, double EmitterParams::*>;

// A new double parameter needs a member and a row here, with no further parsing code. A member
// without a row would keep its default without any error, because unknown keys are ignored.
constexpr std::array numberFields{
    NumberField{"duration", &EmitterParams::duration},
    NumberField{"particleLifespan", &EmitterParams::particleLifespan},
    NumberField{"particleLifespanVariance", &EmitterParams::particleLifespanVariance},
    NumberField{"angle", &EmitterParams::angle},
    NumberField{"angleVariance", &EmitterParams::angleVariance},
    NumberField{"sourcePositionVariancex", &EmitterParams::sourcePositionVariancex},
    NumberField{"sourcePositionVariancey", &EmitterParams::sourcePositionVariancey},
    NumberField{"speed", &EmitterParams::speed},
    NumberField{"speedVariance", &EmitterParams::speedVariance},
    NumberField{"gravityx", &EmitterParams::gravityx},
    NumberField{"gravityy", &EmitterParams::gravityy},
    NumberField{"radialAcceleration", &EmitterParams::radialAcceleration},
    NumberField{"radialAccelVariance", &EmitterParams::radialAccelVariance},
    NumberField{"tangentialAcceleration", &EmitterParams::tangentialAcceleration},
    NumberField{"tangentialAccelVariance", &EmitterParams::tangentialAccelVariance},
    NumberField{"maxRadius", &EmitterParams::maxRadius},
    NumberField{"maxRadiusVariance", &EmitterParams::maxRadiusVariance},
    NumberField{"minRadius", &EmitterParams::minRadius},
    NumberField{"minRadiusVariance", &EmitterParams::minRadiusVariance},
    NumberField{"rotatePerSecond", &EmitterParams::rotatePerSecond},
    NumberField{"rotatePerSecondVariance", &EmitterParams::rotatePerSecondVariance},
    NumberField{"rotationStart", &EmitterParams::rotationStart},
    NumberField{"rotationStartVariance", &EmitterParams::rotationStartVariance},
    NumberField{"rotationEnd", &EmitterParams::rotationEnd},
    NumberField{"rotationEndVariance", &EmitterParams::rotationEndVariance},
    NumberField{"startParticleSize", &EmitterParams::startParticleSize},
    NumberField{"startParticleSizeVariance", &EmitterParams::startParticleSizeVariance},
    NumberField{"finishParticleSize", &EmitterParams::finishParticleSize},
    NumberField{"finishParticleSizeVariance", &EmitterParams::finishParticleSizeVariance},
    NumberField{"startColorRed", &EmitterParams::startColorRed},
    NumberField{"startColorGreen", &EmitterParams::startColorGreen},
    NumberField{"startColorBlue", &EmitterParams::startColorBlue},
    NumberField{"startColorAlpha", &EmitterParams::startColorAlpha},
    NumberField{"startColorVarianceRed", &EmitterParams::startColorVarianceRed},
    NumberField{"startColorVarianceGreen", &EmitterParams::startColorVarianceGreen},
    NumberField{"startColorVarianceBlue", &EmitterParams::startColorVarianceBlue},
    NumberField{"startColorVarianceAlpha", &EmitterParams::startColorVarianceAlpha},
    NumberField{"finishColorRed", &EmitterParams::finishColorRed},
    NumberField{"finishColorGreen", &EmitterParams::finishColorGreen},
    NumberField{"finishColorBlue", &EmitterParams::finishColorBlue},
    NumberField{"finishColorAlpha", &EmitterParams::finishColorAlpha},
    NumberField{"finishColorVarianceRed", &EmitterParams::finishColorVarianceRed},
    NumberField{"finishColorVarianceGreen", &EmitterParams::finishColorVarianceGreen},
    NumberField{"finishColorVarianceBlue", &EmitterParams::finishColorVarianceBlue},
    NumberField{"finishColorVarianceAlpha", &EmitterParams::finishColorVarianceAlpha},
};

using WholeField = std::pair<std::string_view, int EmitterParams::*>;

// Kept apart from numberFields because a pointer to an int member is another type, and because
// these values must pass the range check in readWholeNumber.
constexpr std::array wholeFields{
    WholeField{"maxParticles", &EmitterParams::maxParticles},
    WholeField{"blendFuncSource", &EmitterParams::blendFuncSource},
    WholeField{"blendFuncDestination", &EmitterParams::blendFuncDestination},
    WholeField{"yCoordFlipped", &EmitterParams::yCoordFlipped},
};

// A number beyond int's range cannot be converted at all, so it is refused
// like a value of the wrong type.
int readWholeNumber(const nlohmann::json& value, std::string_view key) {
    // The value is read as a double first, since a double holds every int exactly and the limits
    // can be compared without loss: 2147483647 passes and 2147483648 is refused. This read also
    // throws for true and false, which get<int> alone would accept as 1 and 0.
    const double number = value.get<double>();
    // The test is written as "not within range" so that NaN, for which both comparisons are false,
    // is refused as well.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        throw std::invalid_argument(std::string(key) + " is beyond the range of a whole number");
    // A fraction within range is cut toward zero, so 2.7 gives 2.
    return value.get<int>();
}

// Maps the number case by case instead of casting it, so that a value such as 2 or -1 throws and
// never becomes an EmitterType without a name.
EmitterType readEmitterType(const nlohmann::json& value) {
    switch (readWholeNumber(value, "emitterType")) {
        case 0: return EmitterType::gravity;
        case 1: return EmitterType::radial;
        default: throw std::invalid_argument("emitterType must be 0 or 1");
    }
}

}  // namespace

EmitterParams EmitterParams::fromJson(const nlohmann::json& set) {
    // Looking up a key in an array or null finds nothing and does not fail, so without this check
    // such a set would come back as all defaults.
    if (!set.is_object()) throw std::invalid_argument("an emitter parameter set must be an object");
    EmitterParams params;
    for (const auto& [key, member] : numberFields) {
        // A key that is present with the value null does not count as left out: the conversion
        // throws.
        if (auto found = set.find(key); found != set.end()) params.*member = found->get<double>();
    }
    for (const auto& [key, member] : wholeFields) {
        if (auto found = set.find(key); found != set.end()) params.*member = readWholeNumber(*found, key);
    }
    if (auto found = set.find("textureFileName"); found != set.end()) {
        params.textureFileName = found->get<std::string>();
    }
    if (auto found = set.find("emitterType"); found != set.end()) {
        params.emitterType = readEmitterType(*found);
    }
    return params;
}

// Particles per second that keep maxParticles alive at once: 100 particles that live 2 seconds
// need 50 a second. The lifespan variance is not taken into account. Without the guard a lifespan
// of 0 would divide to infinity; as it is, a default set has a rate of 0.
double EmitterParams::emissionRate() const {
    if (maxParticles <= 0 || particleLifespan <= 0.0) return 0.0;
    return maxParticles / particleLifespan;
}

}  // namespace engine
