#pragma once

#include "tools/soak/GameProcess.h"

#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace soak {

// Memory is judged only once the game has settled: every screen has been
// built many times and the caches have reached their bounds. Heap
// fragmentation shows only over many scene changes, so the judged stretch
// is long.
constexpr long settledAfterSceneChanges = 1000;
constexpr long judgedSceneChanges = 10000;

struct MemorySample {
    long sceneChanges = 0;
    GameProcess::Resident resident;
};

// Play stops at whichever limit comes first.
struct SoakLimits {
    double gameMs = 0.0;
    long sceneChanges = 0;
};

struct SoakResult {
    double gameMs = 0.0;
    double wallSeconds = 0.0;
    long actions = 0;
    long sceneChanges = 0;
    std::map<std::string, long> scenesEntered;  // scene or overlay name: times entered
    long firstResidentKb = 0;
    long peakResidentKb = 0;
    std::vector<MemorySample> settled;  // one a step from the settling scene change on
    std::vector<std::string> failures;
};

class SoakPlayer final {
public:
    SoakPlayer(GameProcess& game, unsigned seed);

    SoakResult play(const SoakLimits& limits);

private:
    struct Object {
        std::string id;
        double x = 0.0;
        double y = 0.0;
    };
    struct Dump {
        std::vector<Object> objects;
        std::optional<std::string> target;
    };

    bool run(const std::string& command, double gameMs);
    bool dump(Dump& into);
    void readTrace();
    bool actAtRandom(const Dump& screen);
    bool tap(const Object& object);
    bool tapAnywhere();
    // Presses back, then taps every object; false when nothing leaves the scene.
    bool tryToLeave(const Dump& screen);
    void sampleMemory();
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    GameProcess& game;
    std::mt19937 random;
    SoakResult result;
    std::string currentScene;
    double sceneEnteredAtMs = 0.0;
    bool isAnswering = true;
};

// Empty when the resident memory held flat once settled, else what grew.
std::string memoryGrowth(const SoakResult& result);
void printReport(std::ostream& out, const SoakResult& result);

}  // namespace soak
