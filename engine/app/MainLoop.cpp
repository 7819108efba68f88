/*
 * Drives the engine in one of four ways: by script, up to a screenshot, paced by wall time, or
 * headless at full speed. Each polls input as it goes and ends early once the engine is asked to
 * quit. The first-frame callback is shared by the ways that draw and is emptied when used.
 */
#include "engine/app/MainLoop.h"

#include "engine/script/EscapeUnprintable.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace engine {

namespace {
constexpr double frameMs = 1000.0 / 60.0;

void tellFirstFrame(std::function<void()>& onFirstFrame) {
    // Emptied before it is called, so later frames find nothing to call.
    if (onFirstFrame) std::exchange(onFirstFrame, nullptr)();
}

int runScript(Engine& engine, const LoopOptions& options, std::function<void()>& onFirstFrame) {
    ScriptRunner runner(engine, *options.script, std::cout);
    runner.setDumpExtra(options.dumpExtra);
    while (!engine.shouldQuit() && runner.runNext()) {
        engine.backend.pollEvents(engine);
        if (!options.headless) {
            engine.render();
            engine.backend.present();
            tellFirstFrame(onFirstFrame);
        }
    }
    return runner.hasFailed() ? 1 : 0;
}

int runUntilScreenshot(Engine& engine, const LoopOptions& options, std::function<void()>& onFirstFrame) {
    // Half a frame of slack stops at the frame nearest the wanted time, despite rounding. For 100
    // ms the sixth step reaches about 100, and 108.3 is no longer below it.
    while (engine.clock.now() + frameMs / 2.0 < *options.screenshotAtMs && !engine.shouldQuit()) {
        engine.backend.pollEvents(engine);
        engine.step(frameMs);
    }
    engine.render();
    tellFirstFrame(onFirstFrame);
    if (const std::string why = engine.backend.saveScreenshot(options.screenshotPath); !why.empty()) {
        std::cerr << escapeUnprintable("could not save " + options.screenshotPath + ": " + why) << '\n';
        return 1;
    }
    return 0;
}

int runInRealTime(Engine& engine, std::function<void()>& onFirstFrame) {
    double last = engine.backend.wallClockMs();
    double owed = 0.0;
    while (!engine.shouldQuit()) {
        engine.backend.pollEvents(engine);
        const double now = engine.backend.wallClockMs();
        // A long stall (a dragged window, a debugger) must not replay minutes of game.
        owed = std::min(owed + (now - last), frameMs * 5.0);
        last = now;
        // Game time moves in whole frames only. After 40 ms this makes two steps and carries about
        // 6.7 ms over; with less than a frame owed, the same state is drawn again.
        while (owed >= frameMs) {
            engine.step(frameMs);
            owed -= frameMs;
        }
        engine.render();
        engine.backend.present();
        tellFirstFrame(onFirstFrame);
        const double spent = engine.backend.wallClockMs() - now;
        if (spent < frameMs) engine.backend.sleepMs(frameMs - spent);
    }
    return 0;
}

int runHeadless(Engine& engine) {
    while (!engine.shouldQuit()) {
        engine.backend.pollEvents(engine);
        engine.step(frameMs);
    }
    return 0;
}
}  // namespace

int runMainLoop(Engine& engine, const LoopOptions& options) {
    // A copy, because the options are const and the callback is cleared after use.
    std::function<void()> onFirstFrame = options.onFirstFrame;
    // A script wins over a screenshot time, and both win over the headless choice.
    if (options.script) return runScript(engine, options, onFirstFrame);
    if (options.screenshotAtMs) return runUntilScreenshot(engine, options, onFirstFrame);
    return options.headless ? runHeadless(engine) : runInRealTime(engine, onFirstFrame);
}

}  // namespace engine
