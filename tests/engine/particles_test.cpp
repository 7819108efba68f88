/*
 * Tests the reading of particle sets from JSON and the simulation that runs on them. A set goes
 * through EmitterParams::fromJson, a ParticleEmitter is built from the result together with a
 * random source, runFor advances it in time steps, and the live particles are then inspected. Some
 * tests use the game's own burst and dial sets, so their timings depend on the durations and
 * lifespans in those sets; others build small sets whose results can be worked out by hand. Seeded
 * or scripted random sources keep the runs repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/EmitterParams.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/play/EmitterSets.h"

namespace engine {
namespace {

// One frame at 60 a second, about 16.67 ms. Emitter updates take milliseconds, while the sets and
// runFor's duration use seconds.
constexpr double frameMs = 1000.0 / 60.0;

// The tap burst and the countdown dial's sets, as the play screens make them.
nlohmann::json burstSet() { return game::tapBurstEmitterSet(); }
nlohmann::json dialSet() { return game::dialEmitterSet(); }

// An endless emitter fills its pool over one lifespan.
double fillRate(const nlohmann::json& set) {
    // Works the rate out from the raw JSON, so tests can hold emissionRate() against a second
    // calculation. Reading both values as double avoids integer division, and at() throws if a set
    // lacks either key.
    return set.at("maxParticles").get<double>() / set.at("particleLifespan").get<double>();
}

// A few identical long-lived particles, all born in the first millisecond,
// so particles()[0] can be followed from birth.
nlohmann::json singleParticleSet(nlohmann::json extra) {
    // 4000 particles over a lifespan of 2 s is 2000 a second, which for 0.001 s gives about 2
    // particles. A lifespan of 1 in extra doubles that to about 4.
    nlohmann::json set = {{"maxParticles", 4000}, {"particleLifespan", 2}, {"duration", 0.001}};
    // Keys in extra replace the defaults above, so a test can also change the pool size, lifespan
    // or duration.
    set.update(extra);
    return set;
}

void runFor(ParticleEmitter& emitter, double seconds, double stepMs = frameMs) {
    // The last step is cut to the time that remains, so the total is exact even when seconds is
    // not a whole number of steps. The 1e-9 bound keeps a rounding remainder from causing one
    // more, nearly empty update. stepMs must be above 0 or the loop never ends.
    for (double left = seconds * 1000.0; left > 1e-9; left -= stepMs) emitter.update(std::min(stepMs, left));
}

// An empty span gives 0/0, which is NaN, so callers check for particles first.
double meanY(std::span<const Particle> particles) {
    double sum = 0.0;
    for (const Particle& particle : particles) sum += particle.y;
    return sum / static_cast<double>(particles.size());
}

// An empty object is a valid set: each key may be left out. yCoordFlipped defaults to 1, not 0,
// because it is used as a sign.
TEST(EmitterParams, UnsetKeysTakeTheDocumentedDefaults) {
    const EmitterParams params = EmitterParams::fromJson(nlohmann::json::object());
    EXPECT_EQ(params.textureFileName, "");
    EXPECT_EQ(params.emitterType, EmitterType::gravity);
    EXPECT_EQ(params.maxParticles, 0);
    EXPECT_TRUE(params.isEndless());
    EXPECT_EQ(params.blendFuncSource, 770);
    EXPECT_EQ(params.blendFuncDestination, 771);
    EXPECT_EQ(params.yCoordFlipped, 1);
    EXPECT_EQ(params.speed, 0.0);
    EXPECT_EQ(params.gravityy, 0.0);
    EXPECT_EQ(params.startColorAlpha, 0.0);
    EXPECT_EQ(params.finishColorAlpha, 0.0);
    // NaN would fail this comparison, so a set with no particles must give a true zero rate.
    EXPECT_EQ(params.emissionRate(), 0.0);
}

TEST(EmitterParams, ReadsEveryKeyOfTheFormat) {
    struct Case {
        const char* key;
        // A pointer to member lets one loop check all the double fields; fields of other types are
        // checked by hand at the end of the test.
        double EmitterParams::*member;
    };
    const std::vector<Case> cases{
        {"duration", &EmitterParams::duration},
        {"particleLifespan", &EmitterParams::particleLifespan},
        {"particleLifespanVariance", &EmitterParams::particleLifespanVariance},
        {"angle", &EmitterParams::angle},
        {"angleVariance", &EmitterParams::angleVariance},
        {"sourcePositionVariancex", &EmitterParams::sourcePositionVariancex},
        {"sourcePositionVariancey", &EmitterParams::sourcePositionVariancey},
        {"speed", &EmitterParams::speed},
        {"speedVariance", &EmitterParams::speedVariance},
        {"gravityx", &EmitterParams::gravityx},
        {"gravityy", &EmitterParams::gravityy},
        {"radialAcceleration", &EmitterParams::radialAcceleration},
        {"radialAccelVariance", &EmitterParams::radialAccelVariance},
        {"tangentialAcceleration", &EmitterParams::tangentialAcceleration},
        {"tangentialAccelVariance", &EmitterParams::tangentialAccelVariance},
        {"maxRadius", &EmitterParams::maxRadius},
        {"maxRadiusVariance", &EmitterParams::maxRadiusVariance},
        {"minRadius", &EmitterParams::minRadius},
        {"minRadiusVariance", &EmitterParams::minRadiusVariance},
        {"rotatePerSecond", &EmitterParams::rotatePerSecond},
        {"rotatePerSecondVariance", &EmitterParams::rotatePerSecondVariance},
        {"rotationStart", &EmitterParams::rotationStart},
        {"rotationStartVariance", &EmitterParams::rotationStartVariance},
        {"rotationEnd", &EmitterParams::rotationEnd},
        {"rotationEndVariance", &EmitterParams::rotationEndVariance},
        {"startParticleSize", &EmitterParams::startParticleSize},
        {"startParticleSizeVariance", &EmitterParams::startParticleSizeVariance},
        {"finishParticleSize", &EmitterParams::finishParticleSize},
        {"finishParticleSizeVariance", &EmitterParams::finishParticleSizeVariance},
        {"startColorRed", &EmitterParams::startColorRed},
        {"startColorGreen", &EmitterParams::startColorGreen},
        {"startColorBlue", &EmitterParams::startColorBlue},
        {"startColorAlpha", &EmitterParams::startColorAlpha},
        {"startColorVarianceRed", &EmitterParams::startColorVarianceRed},
        {"startColorVarianceGreen", &EmitterParams::startColorVarianceGreen},
        {"startColorVarianceBlue", &EmitterParams::startColorVarianceBlue},
        {"startColorVarianceAlpha", &EmitterParams::startColorVarianceAlpha},
        {"finishColorRed", &EmitterParams::finishColorRed},
        {"finishColorGreen", &EmitterParams::finishColorGreen},
        {"finishColorBlue", &EmitterParams::finishColorBlue},
        {"finishColorAlpha", &EmitterParams::finishColorAlpha},
        {"finishColorVarianceRed", &EmitterParams::finishColorVarianceRed},
        {"finishColorVarianceGreen", &EmitterParams::finishColorVarianceGreen},
        {"finishColorVarianceBlue", &EmitterParams::finishColorVarianceBlue},
        {"finishColorVarianceAlpha", &EmitterParams::finishColorVarianceAlpha},
    };
    nlohmann::json set = {{"textureFileName", "spark.png"}, {"emitterType", 1}, {"maxParticles", 12},
                          {"blendFuncSource", 1}, {"blendFuncDestination", 769}, {"yCoordFlipped", -1}};
    // Each key gets its own value, 0.5 for duration, 1.5 for particleLifespan and so on, so a key
    // read into the wrong field shows up. The halves are exact in binary, which allows EXPECT_EQ,
    // and they would be lost if a value passed through an integer. startColorRed gets 29.5, so
    // colours must come through reading without being clamped.
    for (std::size_t i = 0; i < cases.size(); ++i) set[cases[i].key] = static_cast<double>(i) + 0.5;

    const EmitterParams params = EmitterParams::fromJson(set);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(params.*cases[i].member, static_cast<double>(i) + 0.5) << cases[i].key;
    }
    EXPECT_EQ(params.textureFileName, "spark.png");
    EXPECT_EQ(params.emitterType, EmitterType::radial);
    EXPECT_EQ(params.maxParticles, 12);
    EXPECT_EQ(params.blendFuncSource, 1);
    EXPECT_EQ(params.blendFuncDestination, 769);
    EXPECT_EQ(params.yCoordFlipped, -1);
}

// The rate is maxParticles / particleLifespan, so 256 particles living 0.2 s need 256 / 0.2 = 1280
// a second.
TEST(EmitterParams, EmissionRateFillsMaxParticlesOverOneLifespan) {
    EXPECT_NEAR(EmitterParams::fromJson(dialSet()).emissionRate(), fillRate(dialSet()), 1e-9);
    EXPECT_NEAR(EmitterParams::fromJson(burstSet()).emissionRate(), fillRate(burstSet()), 1e-9);
    EXPECT_NEAR(EmitterParams::fromJson({{"maxParticles", 256}, {"particleLifespan", 0.2}}).emissionRate(), 1280.0,
                1e-9);
}

TEST(EmitterParams, RejectsMalformedSets) {
    EXPECT_THROW(EmitterParams::fromJson(nlohmann::json::array()), std::invalid_argument);
    // Only 0 and 1 name an emitter type, so 2 is refused and not mapped to a default.
    EXPECT_THROW(EmitterParams::fromJson({{"emitterType", 2}}), std::invalid_argument);
    // A value of the wrong JSON type surfaces as the JSON library's own exception, not as
    // invalid_argument, so a caller guarding against bad sets has to expect both.
    EXPECT_THROW(EmitterParams::fromJson({{"speed", "fast"}}), nlohmann::json::exception);
    // Whole-number keys beyond int's range cannot be converted at all.
    for (const char* key : {"maxParticles", "blendFuncSource", "blendFuncDestination", "yCoordFlipped", "emitterType"})
        for (const nlohmann::json& number : {nlohmann::json(1e300), nlohmann::json(-3e9), nlohmann::json(1LL << 40)})
            EXPECT_THROW(EmitterParams::fromJson({{key, number}}), std::invalid_argument) << key << ' ' << number;
    // The largest int is still accepted, even when written as a floating-point number, so the
    // range check must include its upper end.
    EXPECT_EQ(EmitterParams::fromJson({{"maxParticles", 2147483647.0}}).maxParticles, 2147483647);
}

// The rate is 256 a second for 0.25 s, so 64 particles are expected. At 0.2 s the emitter is still
// active, and at 0.3 s it has stopped.
TEST(ParticleEmitter, FiniteEmitterStopsAfterItsDurationAndEmptiesAfterTheLifespan) {
    Random random(3);
    ParticleEmitter emitter(EmitterParams::fromJson(singleParticleSet(
                                {{"maxParticles", 256}, {"particleLifespan", 1}, {"duration", 0.25}})),
                            random);
    runFor(emitter, 0.2);
    EXPECT_TRUE(emitter.isActive());
    runFor(emitter, 0.1);
    EXPECT_FALSE(emitter.isActive());
    EXPECT_NEAR(static_cast<double>(emitter.particles().size()), 256.0 * 0.25, 1.0);

    const std::size_t emitted = emitter.particles().size();
    // This reaches 0.9 s, before the first particle is 1 s old, so none may have gone. The next
    // run reaches 1.3 s, past the 1.25 s at which the last one dies.
    runFor(emitter, 0.6);
    EXPECT_EQ(emitter.particles().size(), emitted);
    runFor(emitter, 0.4);
    EXPECT_TRUE(emitter.particles().empty());
}

TEST(ParticleEmitter, BurstEmitsOnceThenRunsOut) {
    Random random(5);
    ParticleEmitter emitter(EmitterParams::fromJson(burstSet()), random);
    // The extra frame carries the run past the end of the burst's duration, so the emitter is
    // already inactive when the count is taken.
    runFor(emitter, 0.1 + 1.0 / 60.0);
    EXPECT_FALSE(emitter.isActive());
    std::size_t previous = emitter.particles().size();
    EXPECT_GT(previous, 80u);
    // With emission over, the count may only fall. Twenty frames, a third of a second, must be
    // enough for the last particle to die.
    for (int frame = 0; frame < 20; ++frame) {
        emitter.update(frameMs);
        EXPECT_LE(emitter.particles().size(), previous);
        previous = emitter.particles().size();
    }
    EXPECT_TRUE(emitter.particles().empty());
}

// The first half checks that the count grows in step with time. That holds only until the first
// particles die, so the sample times must stay below the dial set's lifespan.
TEST(ParticleEmitter, EndlessEmitterFillsAtItsRateAndNeverExceedsMaxParticles) {
    struct Case {
        double seconds;
        double expected;
    };
    const double rate = fillRate(dialSet());
    for (const Case& c : {Case{0.1, rate * 0.1}, Case{0.4, rate * 0.4}, Case{0.7, rate * 0.7}}) {
        Random random(11);
        ParticleEmitter emitter(EmitterParams::fromJson(dialSet()), random);
        runFor(emitter, c.seconds);
        EXPECT_NEAR(static_cast<double>(emitter.particles().size()), c.expected, 2.0) << c.seconds;
    }

    Random random(11);
    ParticleEmitter emitter(EmitterParams::fromJson(dialSet()), random);
    runFor(emitter, 0.1);
    // Keeps the address of the particle storage. Finding it unchanged after 600 frames shows that
    // the pool neither moved nor was reallocated as particles came and went.
    const Particle* storage = emitter.particles().data();
    const auto most = dialSet().at("maxParticles").get<std::size_t>();
    for (int frame = 0; frame < 600; ++frame) {
        emitter.update(frameMs);
        ASSERT_LE(emitter.particles().size(), most);
    }
    EXPECT_TRUE(emitter.isActive());
    // A full pool may be a few short, as particles that have died wait to be replaced. The
    // subtraction is unsigned, so the set must allow at least 6 particles or the bound wraps round
    // to a huge number.
    EXPECT_GE(emitter.particles().size(), most - 6);
    EXPECT_EQ(emitter.particles().data(), storage);
}

TEST(ParticleEmitter, StopEndsEmissionAndLetsLiveParticlesFinish) {
    Random random(2);
    ParticleEmitter emitter(EmitterParams::fromJson(dialSet()), random);
    runFor(emitter, 0.3);
    emitter.stop();
    EXPECT_FALSE(emitter.isActive());
    const std::size_t alive = emitter.particles().size();
    // One more frame must neither add a particle nor drop one: stop() ends emission but leaves
    // live particles to age as usual.
    emitter.update(frameMs);
    EXPECT_EQ(emitter.particles().size(), alive);
    runFor(emitter, 0.8);
    EXPECT_TRUE(emitter.particles().empty());

    // An emitter that was stopped and has run empty can be started again, without building a new
    // one.
    emitter.start();
    EXPECT_TRUE(emitter.isActive());
    runFor(emitter, 0.1);
    EXPECT_FALSE(emitter.particles().empty());
}

// With gravity, x = 100 * 0.5 - 20 * 0.25 = 45 and y = 100 * 0.25 = 25. In the radial case the
// particle flies along x, so the outward push adds to x alone: 50 + 10 = 60.
TEST(ParticleEmitter, GravityAndAccelerationsMoveParticlesAsIntegrated) {
    struct Case {
        const char* name;
        nlohmann::json set;
        double x;
        double y;
    };
    // After 0.5 s: x = v t + a t^2 / 2 along the accelerated axis.
    const std::vector<Case> cases{
        {"gravity", {{"speed", 100}, {"gravityx", -40}, {"gravityy", 200}, {"yCoordFlipped", -1}},
         100 * 0.5 - 20 * 0.25, 100 * 0.25},
        {"radial", {{"speed", 100}, {"radialAcceleration", 80}, {"yCoordFlipped", -1}},
         100 * 0.5 + 40 * 0.25, 0},
    };
    for (const Case& c : cases) {
        Random random(1);
        ParticleEmitter emitter(EmitterParams::fromJson(singleParticleSet(c.set)), random);
        // Steps of 1 ms keep the integration error within the 0.2 tolerance. A simple integrator
        // is off by about a * t * step / 2, which for a = 200 is 0.05 at 1 ms but 0.83 at a full
        // frame.
        runFor(emitter, 0.5, 1.0);
        ASSERT_FALSE(emitter.particles().empty()) << c.name;
        EXPECT_NEAR(emitter.particles()[0].x, c.x, 0.2) << c.name;
        EXPECT_NEAR(emitter.particles()[0].y, c.y, 0.2) << c.name;
    }
}

// The sign of yCoordFlipped decides which way a set's y axis points: with -1 its values are used
// as y-down, and with the default 1 they are turned over. Gravity, launch angle and tangential
// acceleration must all follow the same sign, so each appears with both settings.
TEST(ParticleEmitter, VerticalAxisFollowsYCoordFlipped) {
    struct Case {
        const char* name;
        nlohmann::json set;
        bool rises;
    };
    // Content is y-down, so rising on screen is a falling y.
    const std::vector<Case> cases{
        {"flipped set, negative gravity", {{"gravityy", -671.05}, {"yCoordFlipped", -1}}, true},
        {"flipped set, positive gravity", {{"gravityy", 671.05}, {"yCoordFlipped", -1}}, false},
        {"y-up set, negative gravity", {{"gravityy", -671.05}}, false},
        {"y-up set, positive gravity", {{"gravityy", 671.05}}, true},
        {"flipped set, angle 90", {{"speed", 100}, {"angle", 90}, {"yCoordFlipped", -1}}, false},
        {"y-up set, angle 90", {{"speed", 100}, {"angle", 90}}, true},
        {"y-up set, anticlockwise tangent", {{"speed", 100}, {"tangentialAcceleration", 300}}, true},
        {"flipped set, tangent", {{"speed", 100}, {"tangentialAcceleration", 300}, {"yCoordFlipped", -1}},
         false},
    };
    for (const Case& c : cases) {
        Random random(1);
        ParticleEmitter emitter(EmitterParams::fromJson(singleParticleSet(c.set)), random);
        runFor(emitter, 0.3);
        ASSERT_FALSE(emitter.particles().empty()) << c.name;
        // Both checks are needed. A particle that never left y = 0 would satisfy one of them, but
        // not both. The expected travel is far beyond 1: gravity of 671.05 moves it about 30 units
        // in 0.3 s.
        EXPECT_EQ(emitter.particles()[0].y < -1.0, c.rises) << c.name;
        EXPECT_EQ(emitter.particles()[0].y > 1.0, !c.rises) << c.name;
    }
}

TEST(ParticleEmitter, DialParticlesRiseOnScreen) {
    Random random(9);
    ParticleEmitter emitter(EmitterParams::fromJson(dialSet()), random);
    // Two seconds is long enough for the dial to have a full pool of mixed ages. The mean is
    // tested because single particles vary.
    runFor(emitter, 2.0);
    ASSERT_FALSE(emitter.particles().empty());
    EXPECT_LT(meanY(emitter.particles()), -20.0);
}

TEST(ParticleEmitter, RadialParticlesTurnAndShrinkTowardMinRadius) {
    Random random(1);
    ParticleEmitter emitter(
        EmitterParams::fromJson(singleParticleSet({{"emitterType", 1}, {"particleLifespan", 1}, {"maxRadius", 100},
                                                   {"minRadius", 10}, {"rotatePerSecond", 90},
                                                   {"yCoordFlipped", -1}})),
        random);
    double previousRadius = 1e9;
    // The radius falls from 100 to 10 over the 1 s lifespan. Nine steps stop at 0.9 s, where it is
    // 19; a tenth would reach the end of the particle's life and leave nothing at index 0.
    for (int step = 0; step < 9; ++step) {
        runFor(emitter, 0.1, 1.0);
        const Particle& particle = emitter.particles()[0];
        const double radius = std::hypot(particle.x, particle.y);
        EXPECT_LT(radius, previousRadius);
        EXPECT_GT(radius, 10.0);
        previousRadius = radius;
    }
    EXPECT_NEAR(previousRadius, 100.0 - 90.0 * 0.9, 0.5);

    // At 90 degrees a second, half a second turns it 45 degrees; the format
    // places it opposite its angle.
    Random again(1);
    // A new emitter with a new generator of the same seed starts from birth again, since the first
    // one has already run to 0.9 s.
    ParticleEmitter halfway(
        EmitterParams::fromJson(singleParticleSet({{"emitterType", 1}, {"particleLifespan", 1}, {"maxRadius", 100},
                                                   {"minRadius", 10}, {"rotatePerSecond", 90},
                                                   {"yCoordFlipped", -1}})),
        again);
    runFor(halfway, 0.5, 1.0);
    // The radius is 55 at half life. At 45 degrees each coordinate is 55 * 0.7071 = 38.9, and both
    // are negative because of the opposite placement.
    const double radius = 100.0 - 90.0 * 0.5;
    EXPECT_NEAR(halfway.particles()[0].x, -radius * std::sqrt(0.5), 0.5);
    EXPECT_NEAR(halfway.particles()[0].y, -radius * std::sqrt(0.5), 0.5);
}

TEST(ParticleEmitter, SizeRotationAndColorRunFromStartToFinish) {
    ScriptedRandom random;
    // Green starts at 0 with a variance of 0.4 and must still come out as 0, because 0.5 is the
    // middle of the spread.
    random.fractions.assign(200, 0.5);  // every spread is 0
    ParticleEmitter emitter(EmitterParams::fromJson(singleParticleSet(
                                {{"particleLifespan", 1}, {"startParticleSize", 10}, {"finishParticleSize", 30},
                                 {"rotationStart", 0}, {"rotationEnd", 180}, {"startColorRed", 1},
                                 {"startColorAlpha", 1}, {"finishColorBlue", 1}, {"startColorVarianceGreen", 0.4}})),
                            random);
    // A quarter of the 1 s lifespan, so each value is a quarter of the way along: size 10 + 20 *
    // 0.25 = 15, rotation 45, red and alpha down to 0.75, blue up to 0.25. The 1e-6 tolerance
    // needs the first particle to have aged the full 0.25 s; a birth 1 ms late would give a size
    // of 14.98.
    runFor(emitter, 0.25, 1.0);
    const Particle& particle = emitter.particles()[0];
    EXPECT_NEAR(particle.size, 15.0, 1e-6);
    EXPECT_NEAR(particle.rotation, 45.0, 1e-6);
    EXPECT_NEAR(particle.r, 0.75, 1e-6);
    EXPECT_NEAR(particle.g, 0.0, 1e-6);
    EXPECT_NEAR(particle.b, 0.25, 1e-6);
    EXPECT_NEAR(particle.a, 0.75, 1e-6);
}

// Variance can push a start or finish value out of range, so each live particle is checked after
// each frame, not just at birth. Channels must stay within 0 to 1 and sizes must not go negative.
TEST(ParticleEmitter, VariedColorsAndSizesStayDrawable) {
    Random random(4);
    ParticleEmitter emitter(EmitterParams::fromJson(burstSet()), random);
    for (int frame = 0; frame < 8; ++frame) {
        emitter.update(frameMs);
        for (const Particle& particle : emitter.particles()) {
            for (double channel : {particle.r, particle.g, particle.b, particle.a}) {
                ASSERT_GE(channel, 0.0);
                ASSERT_LE(channel, 1.0);
            }
            ASSERT_GE(particle.size, 0.0);
        }
    }
}

TEST(ParticleEmitter, SameSeedGivesTheSameParticles) {
    auto simulate = [](std::uint32_t seed) {
        Random random(seed);
        ParticleEmitter emitter(EmitterParams::fromJson(burstSet()), random);
        runFor(emitter, 0.15);
        // Copies the particles out, because particles() is a view into an emitter that is
        // destroyed when the lambda returns.
        return std::vector<Particle>(emitter.particles().begin(), emitter.particles().end());
    };
    const auto first = simulate(21);
    const auto second = simulate(21);
    const auto other = simulate(22);
    // Equal sizes are asserted before the loop, which indexes both vectors by the length of the
    // first. An empty result would make the comparison pass without checking anything.
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, with no tolerance: the same seed must repeat the same arithmetic in
        // the same order.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].size, second[i].size);
        EXPECT_EQ(first[i].a, second[i].a);
    }
    // A different seed has to change the outcome, otherwise the equal runs above could simply mean
    // that the generator is ignored.
    EXPECT_NE(first[0].x, other[0].x);
}

}  // namespace
}  // namespace engine
