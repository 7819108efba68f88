/*
 * Plays the game by itself with random commands and judges whether its memory keeps growing. Each
 * turn of play asks for a dump of the screen, takes in new trace lines, samples memory, tries to
 * leave a scene held too long, then acts and waits. Game time is not measured but added up in run
 * from the commands sent. isAnswering turns false when a write fails or a dump breaks off, which
 * ends the loop with a failure. memoryGrowth and printReport work on the finished result.
 */
#include "tools/soak/SoakPlayer.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <sstream>

namespace soak {

namespace {

constexpr double frameMs = 1000.0 / 60.0;
// A scene held this long in game time is tested for a way out.
constexpr double stuckAfterMs = 120000.0;
constexpr double settleMs = 1500.0;
constexpr double allowedGrowth = 1.05;
// The font libraries cache glyphs and faces as text in a new language or
// size first appears, a few MB in all, filling slowly over a long run.
constexpr long allowedGrowthKb = 8 * 1024;

// all_of is true for an empty id, hence the first test.
bool isEmoji(const std::string& id) { return !id.empty() && std::all_of(id.begin(), id.end(), ::isdigit); }

struct Peaks {
    long early = 0;
    long late = 0;
};

// Peaks, not single samples: a play screen holds more than a menu, so the
// same worst moment is compared in the first and the last fifth of the
// scene changes after settling. Anonymous memory only, as files paged in
// are bounded by the files and given back under pressure.
Peaks peaksOf(const std::vector<MemorySample>& samples) {
    // With samples from scene change 100 to 600 the span is 500, so early covers 100 to 200 and
    // late 500 to 600. samples must not be empty.
    const long span = samples.back().sceneChanges - samples.front().sceneChanges;
    const long earlyEnd = samples.front().sceneChanges + span / 5;
    const long lateStart = samples.back().sceneChanges - span / 5;
    Peaks peaks;
    for (const MemorySample& sample : samples) {
        if (sample.sceneChanges <= earlyEnd) peaks.early = std::max(peaks.early, sample.resident.anonymousKb);
        if (sample.sceneChanges >= lateStart) peaks.late = std::max(peaks.late, sample.resident.anonymousKb);
    }
    return peaks;
}

bool isJudgeable(const SoakResult& result) { return result.sceneChanges >= settledAfterSceneChanges + judgedSceneChanges; }

}  // namespace

SoakPlayer::SoakPlayer(GameProcess& game, unsigned seed) : game(game), random(seed) {}

SoakResult SoakPlayer::play(const SoakLimits& limits) {
    const auto start = std::chrono::steady_clock::now();
    // A limit of 0 is off; with both off the run goes on until the game stops answering or a scene
    // cannot be left.
    const auto isOver = [&] {
        return (limits.gameMs > 0.0 && result.gameMs >= limits.gameMs) ||
               (limits.sceneChanges > 0 && result.sceneChanges >= limits.sceneChanges);
    };
    Dump screen;
    while (!isOver() && dump(screen)) {
        readTrace();
        sampleMemory();
        // tryToLeave runs only once the time is up. When it succeeds, readTrace has reset
        // sceneEnteredAtMs, and play goes on.
        if (result.gameMs - sceneEnteredAtMs > stuckAfterMs && !tryToLeave(screen)) {
            result.failures.push_back("nothing leaves the scene " + currentScene);
            break;
        }
        if (!actAtRandom(screen) || !run("wait " + std::to_string(static_cast<int>(uniform(0, 250))), 0)) break;
    }
    if (!isAnswering) result.failures.push_back("the game stopped answering after " + std::to_string(result.actions) + " actions");
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

bool SoakPlayer::run(const std::string& command, double gameMs) {
    if (!game.send(command)) return isAnswering = false;
    // A wait carries its own length: "wait 250" with gameMs 0 adds 250 ms, while a tap adds the
    // two frames its caller passes, about 33 ms.
    if (command.rfind("wait ", 0) == 0) gameMs += std::stod(command.substr(5));
    result.gameMs += gameMs;
    return true;
}

bool SoakPlayer::dump(Dump& into) {
    into = {};
    if (!game.send("dump")) return isAnswering = false;
    for (std::string line; game.readLine(line);) {
        if (line == "end") return true;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "object") {
            Object object;
            if (words >> object.id >> object.x >> object.y) into.objects.push_back(object);
        } else if (kind == "target") {
            std::string target;
            if (words >> target) into.target = target;
        }
    }
    // The output ended before "end", so the screen is incomplete and the game is taken as gone.
    return isAnswering = false;
}

void SoakPlayer::readTrace() {
    for (const std::string& line : game.newErrorLines()) {
        std::string entered;
        // An overlay counts as a scene change but leaves currentScene alone, so hiding it leads
        // back to the scene underneath.
        if (line.rfind("scene ", 0) == 0) entered = line.substr(6);
        else if (line.rfind("overlay ", 0) == 0 && line != "overlay hidden") entered = line.substr(8);
        else if (line == "overlay hidden") entered = currentScene;
        if (entered.empty()) continue;
        ++result.sceneChanges;
        if (line.rfind("scene ", 0) == 0) currentScene = entered;
        ++result.scenesEntered[line == "overlay hidden" ? "(overlay hidden)" : entered];
        // Restarts the clock that play compares with stuckAfterMs.
        sceneEnteredAtMs = result.gameMs;
    }
}

bool SoakPlayer::actAtRandom(const Dump& screen) {
    ++result.actions;
    std::vector<Object> wrong;
    std::optional<Object> right;
    for (const Object& object : screen.objects) {
        if (screen.target && object.id == *screen.target) right = object;
        else if (isEmoji(object.id)) wrong.push_back(object);
    }
    // One roll shares out the actions: 35% the target, 10% a wrong emoji, 25% some object, 12%
    // anywhere, 8% back, 10% a long wait. A branch with nothing to tap passes its share on: on a
    // screen without objects a roll of 0.2 ends in tapAnywhere.
    const double roll = uniform(0, 1);
    if (roll < 0.35 && right) return tap(*right);
    if (roll < 0.45 && !wrong.empty()) return tap(wrong[pick(wrong.size())]);
    if (roll < 0.70 && !screen.objects.empty()) return tap(screen.objects[pick(screen.objects.size())]);
    if (roll < 0.82) return tapAnywhere();
    if (roll < 0.90) return run("key back", frameMs);
    return run("wait " + std::to_string(static_cast<int>(uniform(100, 4000))), 0);
}

bool SoakPlayer::tap(const Object& object) {
    std::ostringstream command;
    command << "tap " << object.x << ' ' << object.y;
    return run(command.str(), 2 * frameMs);
}

bool SoakPlayer::tapAnywhere() {
    std::ostringstream command;
    command << "tap " << uniform(0, 1) << ' ' << uniform(0, 1);
    return run(command.str(), 2 * frameMs);
}

bool SoakPlayer::tryToLeave(const Dump& screen) {
    const long changesBefore = result.sceneChanges;
    const auto hasLeft = [&] {
        Dump ignored;
        // The picture is not used; waiting for the answer lets the game work through the commands
        // before it, so their trace lines can be read.
        if (!dump(ignored)) return false;
        readTrace();
        return result.sceneChanges != changesBefore;
    };
    // Tries back five times, then each object seen when the scene was found stuck, with 1.5 s
    // after each for a change to happen.
    for (int press = 0; press < 5; ++press) {
        if (!run("key back", frameMs) || !run("wait " + std::to_string(static_cast<int>(settleMs)), 0)) return false;
        if (hasLeft()) return true;
    }
    for (const Object& object : screen.objects) {
        if (!tap(object) || !run("wait " + std::to_string(static_cast<int>(settleMs)), 0)) return false;
        if (hasLeft()) return true;
    }
    return false;
}

void SoakPlayer::sampleMemory() {
    const GameProcess::Resident resident = game.resident();
    // A total of 0 means there was nothing to read, so it is not kept as a sample.
    if (resident.totalKb <= 0) return;
    if (result.firstResidentKb == 0) result.firstResidentKb = resident.totalKb;
    result.peakResidentKb = std::max(result.peakResidentKb, resident.totalKb);
    if (result.sceneChanges >= settledAfterSceneChanges) result.settled.push_back({result.sceneChanges, resident});
}

std::string memoryGrowth(const SoakResult& result) {
    if (!isJudgeable(result))
        return "memory is judged over " + std::to_string(judgedSceneChanges) + " scene changes after the " +
               std::to_string(settledAfterSceneChanges) + "th: play longer";
    const Peaks peaks = peaksOf(result.settled);
    // An early peak of 200 MB allows a late one of up to 218 MB: 5% more is 210, and 8 MB come on
    // top. The empty string means no complaint.
    if (static_cast<double>(peaks.late) <= static_cast<double>(peaks.early) * allowedGrowth + allowedGrowthKb) return "";
    std::ostringstream why;
    why << "anonymous resident memory grew from a peak of " << peaks.early / 1024 << " MB to " << peaks.late / 1024
        << " MB once settled";
    return why.str();
}

void printReport(std::ostream& out, const SoakResult& result) {
    out << std::fixed << std::setprecision(1) << "soak: " << result.gameMs / 1000.0 << " s of game time in "
        << result.wallSeconds << " s, " << result.actions << " actions, " << result.sceneChanges
        << " scene changes over " << result.scenesEntered.size() << " scenes\n";
    out << "soak: entered";
    for (const auto& [name, times] : result.scenesEntered) out << ' ' << name << ' ' << times;
    out << '\n';
    out << "soak: resident memory " << result.firstResidentKb / 1024 << " MB at the first step, peak "
        << result.peakResidentKb / 1024 << " MB";
    const std::vector<MemorySample>& samples = result.settled;
    // Returning here also keeps front and back below from being called on an empty list.
    if (samples.empty()) {
        out << "; fewer than " << settledAfterSceneChanges << " scene changes, so not judged\n";
        return;
    }
    const auto describe = [&out](const MemorySample& sample) {
        out << sample.resident.totalKb / 1024 << " MB (" << sample.resident.anonymousKb / 1024
            << " MB anonymous) at scene change " << sample.sceneChanges;
    };
    out << "; ";
    describe(samples.front());
    out << ", ";
    describe(samples.back());
    if (isJudgeable(result)) {
        const Peaks peaks = peaksOf(samples);
        out << "; anonymous peaks of " << peaks.early / 1024 << " MB in the first fifth after settling and "
            << peaks.late / 1024 << " MB in the last";
    }
    out << '\n';
}

}  // namespace soak
