// An emitter parameter set read from JSON, then run for a moment when it
// is small enough to run.
#include "engine/core/Random.h"
#include "engine/particles/EmitterParams.h"
#include "engine/particles/ParticleEmitter.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {
constexpr int mostParticlesRun = 500;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json set = nlohmann::json::parse(data, data + size, nullptr, false);
    if (set.is_discarded()) return -1;
    engine::EmitterParams params;
    try {
        params = engine::EmitterParams::fromJson(set);
    } catch (const nlohmann::json::exception&) {
        return 0;
    } catch (const std::invalid_argument&) {
        return 0;
    }
    (void)params.emissionRate();
    if (params.maxParticles > mostParticlesRun) return 0;
    engine::Random random;
    engine::ParticleEmitter emitter(params, random);
    for (int frame = 0; frame < 30; ++frame) emitter.update(1000.0 / 60.0);
    return 0;
}
