/*
 * Gives the frame benchmarks their shared timing rules and takes an engine through step, render,
 * present and a wait for the drawing.
 */
#include "bench/FrameBenchmark.h"

#include "bench/PhoneBackend.h"

namespace bench {

void asFrameBenchmark(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(0.5)
        ->MinTime(1.0)
        ->UseRealTime()
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

void drawFrame(engine::Engine& engine) {
    engine.render();
    engine.backend.present();
    // Waits on the shared phone backend, so the engine must have been built on that one.
    phoneBackend().waitForDrawing();
}

void stepAndDrawFrame(engine::Engine& engine) {
    engine.step(frameMs);
    drawFrame(engine);
}

void drawUntimedFrames(engine::Engine& engine) {
    for (int frame = 0; frame < 3; ++frame) stepAndDrawFrame(engine);
}

}  // namespace bench
