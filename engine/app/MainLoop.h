#pragma once

#include "engine/app/Engine.h"
#include "engine/script/ScriptRunner.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

struct LoopOptions {
    bool headless = false;  // fixed 1/60 s steps as fast as they run
    std::optional<double> screenshotAtMs;
    std::string screenshotPath;
    std::istream* script = nullptr;
    ScriptRunner::DumpExtra dumpExtra;
    // Called once, when the first frame has been drawn.
    std::function<void()> onFirstFrame;
};

// Runs frames until the player quits, the script ends or the screenshot is
// saved. Returns the process exit code.
int runMainLoop(Engine& engine, const LoopOptions& options);

}  // namespace engine
