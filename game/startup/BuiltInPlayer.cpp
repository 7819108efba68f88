/*
 * Plays a game by script lines alone, as an outside program would. Each turn of playDemo waits,
 * dumps the screen into a string, parses the target's place out of that text and taps there.
 * Pictures are saved on the way and at the end. The loop is over when the scene name changes or
 * the time limit is reached.
 */
#include "game/startup/BuiltInPlayer.h"

#include "engine/script/ScriptRunner.h"
#include "game/play/CurrentTarget.h"
#include "game/startup/ErrorLine.h"

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

constexpr int thinkMs = 250;               // between two taps, a brisk player
constexpr double longestDemoMs = 120'000;  // a short game ends well before
constexpr int endScreenMs = 1500;          // the end screen has come in

// Runs one script line as `--script` would.
bool runLine(engine::Engine& engine, const std::string& line, std::ostream& output) {
    std::istringstream lines(line + "\n");
    engine::ScriptRunner runner(engine, lines, output);
    // The dump needs this extra line: without "target NUM" in it, findTargetInDump has nothing to
    // look for and returns nothing.
    runner.setDumpExtra([&engine](std::ostream& out) { writeTargetLine(engine, out); });
    return runner.runNext();
}

bool saveShot(engine::Engine& engine, const std::filesystem::path& path) {
    engine.render();
    if (const std::string why = engine.backend.saveScreenshot(path.string()); !why.empty()) {
        printErrorLine("could not save " + path.string() + ": " + why);
        return false;
    }
    std::cout << "screenshot " << path.string() << std::endl;
    return true;
}

}  // namespace

void writeTargetLine(const engine::Engine& engine, std::ostream& out) {
    if (const std::optional<int> target = currentTarget(engine.scenes)) out << "target " << *target << '\n';
}

std::optional<DumpedTarget> findTargetInDump(std::istream& dump) {
    std::optional<int> target;
    // The target line comes after the objects, so they are all collected first and matched once
    // the dump has been read.
    std::vector<std::pair<std::string, DumpedTarget>> objects;
    std::string line;
    while (std::getline(dump, line) && line != "end") {
        std::istringstream words(line);
        std::string kind;
        std::string id;
        words >> kind;
        if (int number = 0; kind == "target" && words >> number) target = number;
        DumpedTarget object;
        // An object line counts only if its id and both coordinates can be read. For example
        // "object 7 0.5 0.25" followed by "target 7" gives number 7 at x 0.5, y 0.25.
        if (kind == "object" && words >> id >> object.x >> object.y) objects.emplace_back(id, object);
    }
    if (!target) return std::nullopt;
    for (auto& [id, object] : objects) {
        // Ids are compared as text, so an id that is not a number does no harm. The first match
        // wins if an id occurs twice.
        if (id != std::to_string(*target)) continue;
        object.number = *target;
        return object;
    }
    return std::nullopt;
}

std::optional<DumpedTarget> findTarget(engine::Engine& engine) {
    std::stringstream dump;
    runLine(engine, "dump", dump);
    return findTargetInDump(dump);
}

int playDemo(engine::Engine& engine, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        printErrorLine("cannot make " + folder.string() + ": " + error.message());
        return 1;
    }
    const std::string game = engine.scenes.currentSceneName();
    std::ostringstream quiet;
    int taps = 0;
    // At 250 ms of waiting a turn, the limit leaves room for at most 480 turns.
    while (engine.scenes.currentSceneName() == game && engine.clock.now() < longestDemoMs) {
        runLine(engine, "wait " + std::to_string(thinkMs), quiet);
        const std::optional<DumpedTarget> spot = findTarget(engine);
        // With no target on show this turn taps nothing and the next one waits again.
        if (!spot) continue;
        // The count is still 0 only before the first tap, so this picture is taken once.
        if (taps == 0 && !saveShot(engine, folder / "1-first-board.png")) return 1;
        runLine(engine, "tap " + std::to_string(spot->x) + " " + std::to_string(spot->y), quiet);
        // Counted after the tap, so the picture follows the twelfth one. A game that ends sooner
        // has no second picture.
        if (++taps == 12 && !saveShot(engine, folder / "2-playing.png")) return 1;
    }
    runLine(engine, "wait " + std::to_string(endScreenMs), quiet);
    if (!saveShot(engine, folder / "3-end.png")) return 1;
    std::cout << "demo: " << taps << " taps, ended on " << engine.scenes.currentSceneName() << std::endl;
    return 0;
}

}  // namespace game
