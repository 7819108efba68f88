// Frame cost of a real play screen at 1080 x 1920 pixels, headless: each
// arena continued on its busiest board of 25 emoji, and the tutorial's
// second stage, with the HUD, the countdown dial's emitter, the stars and
// every timer running.
//   playFrame:  update and render
//   playUpdate: the update alone
#include "bench/FrameBenchmark.h"
#include "bench/PhoneBackend.h"
#include "tests/support/BusyScreen.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::BusyEntry;
using testing_support::BusyScreen;

void playFrame(benchmark::State& state, const BusyEntry& entry) {
    BusyScreen screen(bench::phoneBackend(), entry);
    bench::drawUntimedFrames(screen.engine);
    for (auto _ : state) bench::stepAndDrawFrame(screen.engine);
}

void playUpdate(benchmark::State& state, const BusyEntry& entry) {
    BusyScreen screen(bench::phoneBackend(), entry);
    for (auto _ : state) screen.engine.step(bench::frameMs);
}

}  // namespace

BENCHMARK_CAPTURE(playFrame, arenaA, testing_support::busiestA)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playFrame, arenaB, testing_support::busiestB)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playFrame, arenaC, testing_support::busiestC)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playFrame, tutorial, testing_support::tutorialStageTwo)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playUpdate, arenaA, testing_support::busiestA)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(playUpdate, arenaB, testing_support::busiestB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
