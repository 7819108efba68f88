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

bool isEmoji(const std::string& id) { return !id.empty() && std::all_of(id.begin(), id.end(), ::isdigit); }

long peakOf(const std::vector<long>& samples, std::size_t from, std::size_t to) {
    return *std::max_element(samples.begin() + static_cast<long>(from), samples.begin() + static_cast<long>(to));
}

}  // namespace

SoakPlayer::SoakPlayer(GameProcess& game, unsigned seed) : game(game), random(seed) {}

SoakResult SoakPlayer::play(double gameMs) {
    const auto start = std::chrono::steady_clock::now();
    Dump screen;
    while (result.gameMs < gameMs && dump(screen)) {
        readTrace();
        sampleMemory();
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
    return isAnswering = false;
}

void SoakPlayer::readTrace() {
    for (const std::string& line : game.newErrorLines()) {
        std::string entered;
        if (line.rfind("scene ", 0) == 0) entered = line.substr(6);
        else if (line.rfind("overlay ", 0) == 0 && line != "overlay hidden") entered = line.substr(8);
        else if (line == "overlay hidden") entered = currentScene;
        if (entered.empty()) continue;
        ++result.sceneChanges;
        if (line.rfind("scene ", 0) == 0) currentScene = entered;
        ++result.scenesEntered[line == "overlay hidden" ? "(overlay hidden)" : entered];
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
        if (!dump(ignored)) return false;
        readTrace();
        return result.sceneChanges != changesBefore;
    };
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
    const long residentKb = game.residentKb();
    if (residentKb <= 0) return;
    if (result.firstResidentKb == 0) result.firstResidentKb = residentKb;
    result.peakResidentKb = std::max(result.peakResidentKb, residentKb);
    if (result.sceneChanges >= settledAfterSceneChanges) result.settledResidentKb.push_back(residentKb);
}

std::string memoryGrowth(const SoakResult& result) {
    const std::vector<long>& samples = result.settledResidentKb;
    if (samples.size() < 10) return "too few scene changes to judge the memory: play longer";
    // Peaks, not single samples: a play screen holds more than a menu, so
    // the same worst moment is compared at the start and at the end.
    const std::size_t fifth = samples.size() / 5;
    const long early = peakOf(samples, 0, fifth);
    const long late = peakOf(samples, samples.size() - fifth, samples.size());
    if (static_cast<double>(late) <= static_cast<double>(early) * allowedGrowth) return "";
    std::ostringstream why;
    why << "resident memory grew from a peak of " << early / 1024 << " MB to " << late / 1024 << " MB once settled";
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
    const std::vector<long>& samples = result.settledResidentKb;
    if (samples.size() >= 10) {
        const std::size_t fifth = samples.size() / 5;
        out << "; from scene change " << settledAfterSceneChanges << ": " << samples.front() / 1024 << " MB, then peaks of "
            << peakOf(samples, 0, fifth) / 1024 << " MB (first fifth) and "
            << peakOf(samples, samples.size() - fifth, samples.size()) / 1024 << " MB (last fifth), end "
            << samples.back() / 1024 << " MB";
    } else {
        out << "; fewer than " << settledAfterSceneChanges << " scene changes, so not judged";
    }
    out << '\n';
}

}  // namespace soak
