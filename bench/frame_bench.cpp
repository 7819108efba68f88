// Frame cost of the engine at a phone's 1080 x 1920 pixels, headless.
//   floor:  clear and two full-screen gradient discs, both blended, the
//           fill yardstick the play frames are measured in
//   full:   update and render of a busy scene: the discs, 60 turning and
//           pulsing sprites, 100 blinking stars and a running emitter
//   update: the same scene's update alone
#include "bench/FrameBenchmark.h"
#include "bench/PhoneBackend.h"
#include "engine/app/Engine.h"
#include "engine/particles/EmitterParams.h"
#include "game/image/Emoji4Sheet.h"
#include "game/image/StarSheet.h"
#include "game/play/EmitterSets.h"
#include "game/screens/Backdrop.h"

#include <benchmark/benchmark.h>

namespace {

// The floor's discs are a shade short of opaque, so that they are blended
// and cleared under however the renderer treats opaque fills.
constexpr double floorOpacity = 0.99;

void drawDiscs(engine::Engine& engine, double opacity) {
    const engine::ContentMetrics& metrics = engine.metrics();
    for (double radius : {1.1, 1.0}) {
        game::drawBackdropDisc(engine, engine.scenes.scenesLayer(),
                               {metrics.visibleX(0.1), metrics.visibleY(0.2), radius * metrics.contentHeight,
                                {0.13, 0.13, 0.13, opacity}, {0.29, 0.08, 0.55, opacity},
                                engine::GradientDirection::right, 45.0});
    }
}

void drawBusyScene(engine::Engine& engine) {
    drawDiscs(engine, 1.0);
    const engine::ContentMetrics& metrics = engine.metrics();
    engine::NodeHandle layer = engine.scenes.scenesLayer();
    game::SharedSheets sheets;
    sheets.star = engine.backend.loadSheet(game::starSheet());
    game::drawStarField(engine, layer, sheets, {100, -0.1 * metrics.contentWidth, 1.1 * metrics.contentWidth,
                                                0.1 * metrics.contentHeight, 1.1 * metrics.contentHeight, 0.32});
    engine::ImageSheetHandle emoji = engine.backend.loadSheet(game::emoji4Sheet());
    for (int i = 0; i < 60; ++i) {
        engine::NodeHandle sprite = engine.displayList.createImage(layer, emoji, 1 + i % 48);
        engine::Node& node = *engine.displayList.get(sprite);
        node.x = metrics.visibleX(0.1 + 0.8 * (i % 6) / 5.0);
        node.y = metrics.visibleY(0.25 + 0.7 * (i / 6) / 9.0);
        node.xScale = node.yScale = 0.7;
        engine::Tween spin;
        spin.values = {{engine::TweenProperty::rotation, 360.0}};
        spin.isDelta = true;
        spin.time = 5000;
        spin.iterations = engine::Tween::endless;
        spin.tag = "emojiTag";
        engine.tweens.to(sprite, spin);
        engine::Tween pulse;
        pulse.values = {{engine::TweenProperty::xScale, 0.8}, {engine::TweenProperty::yScale, 0.8}};
        pulse.time = 1200;
        pulse.iterations = engine::Tween::endless;
        pulse.easing = engine::Easing::continuousLoop;
        pulse.tag = "emojiTag";
        engine.tweens.to(sprite, pulse);
    }
    engine.displayList.createEmitter(layer, engine::EmitterParams::fromJson(game::dialEmitterSet()), engine.random, metrics.visibleX(0.1),
                                     metrics.visibleY(0.08));
    engine.advance(1000);  // let the emitter fill up
}

void floorFrame(benchmark::State& state) {
    engine::Engine engine(bench::phoneBackend());
    drawDiscs(engine, floorOpacity);
    bench::drawUntimedFrames(engine);
    for (auto _ : state) bench::drawFrame(engine);
}

void fullFrame(benchmark::State& state) {
    engine::Engine engine(bench::phoneBackend());
    drawBusyScene(engine);
    bench::drawUntimedFrames(engine);
    for (auto _ : state) bench::stepAndDrawFrame(engine);
}

void updateOnly(benchmark::State& state) {
    engine::Engine engine(bench::phoneBackend());
    drawBusyScene(engine);
    for (auto _ : state) engine.step(bench::frameMs);
}

}  // namespace

BENCHMARK(floorFrame)->Apply(bench::asFrameBenchmark);
BENCHMARK(fullFrame)->Apply(bench::asFrameBenchmark);
BENCHMARK(updateOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
