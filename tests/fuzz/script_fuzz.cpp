// A play script read and played against an engine with one button, as the
// game's --script option does. Scripts that would wait more than a few
// seconds of game time in all are skipped: waiting is the clock's job, not
// the reader's, and long waits would only slow the campaign.
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/script/ScriptRunner.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

constexpr double longestTotalWaitMs = 2000.0;

double totalWaitMs(const std::string& text) {
    std::istringstream lines(text);
    double total = 0.0;
    std::string error;
    for (std::string line; std::getline(lines, line);)
        if (auto command = engine::parseScriptLine(line, error); command && command->kind == engine::ScriptCommand::Kind::wait)
            total += command->waitMs;
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (totalWaitMs(text) > longestTotalWaitMs) return -1;

    engine::NullBackend backend(400, 800, 400, 800);
    engine::Engine engine(backend);
    engine.scenes.gotoScene("board", engine::SceneEffect::none, 0, {});
    engine.step(16);
    if (engine::Scene* board = engine.scenes.scene("board")) {
        engine::NodeHandle button = engine.displayList.createRect(board->view(), 100, 200, 80, 80);
        engine.displayList.get(button)->id = "button";
        engine.displayList.get(button)->onTouch = [](const engine::TouchEvent&) { return true; };
    }
    std::istringstream script(text);
    std::ostringstream output;
    engine::ScriptRunner runner(engine, script, output);
    while (runner.runNext()) {
    }
    return 0;
}
