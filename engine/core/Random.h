#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The game's one source of chance. Seedable for reproducible runs; tests
// subclass it to script exact draws.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : generator(seed) {}
    virtual ~Random() = default;
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void seed(std::uint32_t value) { generator.seed(value); }

    // A whole number drawn uniformly from low..high, both included.
    virtual int between(int low, int high) {
        if (high < low) return low;
        return std::uniform_int_distribution<int>(low, high)(generator);
    }
    // A fraction in [0, 1).
    virtual double fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); }
    // -1..1, for particle variances.
    double spread() { return fraction() * 2.0 - 1.0; }

private:
    std::mt19937 generator;
};

// Plays back queued values, then falls back to the seeded generator.
class ScriptedRandom final : public Random {
public:
    std::deque<int> wholeNumbers;
    std::deque<double> fractions;

    int between(int low, int high) override {
        if (wholeNumbers.empty()) return Random::between(low, high);
        int value = wholeNumbers.front();
        wholeNumbers.pop_front();
        return value < low ? low : (value > high ? high : value);
    }
    double fraction() override {
        if (fractions.empty()) return Random::fraction();
        double value = fractions.front();
        fractions.pop_front();
        return value;
    }
};

}  // namespace engine
