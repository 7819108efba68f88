#pragma once

#include "engine/app/Engine.h"

#include <benchmark/benchmark.h>

namespace bench {

inline constexpr double frameMs = 1000.0 / 60.0;

// Frames repeat within a few percent only when each repetition runs long
// enough and the caches and the rasterizer's shaders are warm first. Timed
// by the clock: with Mesa's own threads the benchmark's thread mostly waits.
void asFrameBenchmark(benchmark::internal::Benchmark* benchmark);

// Renders and presents a frame and waits until the driver has drawn it.
void drawFrame(engine::Engine& engine);

// A frame step, then the frame, as the game loop makes it.
void stepAndDrawFrame(engine::Engine& engine);

// Untimed frames before a repetition's timed ones. Each repetition builds
// its screen anew, and its first frame uploads the screen's images: a
// third dearer than the next, it would add its upload to the repetition's
// mean. Each timed frame then follows one like it.
void drawUntimedFrames(engine::Engine& engine);

}  // namespace bench
