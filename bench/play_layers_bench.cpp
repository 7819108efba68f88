// Where the busiest arena A frame goes: the frame drawn with its layers
// added one at a time, in drawing order. playLayers/<layer> draws every
// layer up to and including that one, so a layer's own cost is the
// difference it makes to the one before; playLayers/hud is the whole frame.
#include "bench/FrameBenchmark.h"
#include "bench/PhoneBackend.h"
#include "tests/support/BusyScreen.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

enum class Layer { clear, discs, stars, board, target, dial, hud };
constexpr std::array drawnLayers{Layer::discs, Layer::stars, Layer::board, Layer::target, Layer::dial, Layer::hud};

std::vector<engine::NodeHandle> nodesOf(Layer layer, const game::PlayEngine& play) {
    const game::PlayView& view = play.view();
    switch (layer) {
    case Layer::clear: return {};
    case Layer::discs: return {view.backgroundGroup};
    case Layer::stars: return {view.starGroup};
    case Layer::board: {
        std::vector<engine::NodeHandle> emoji;
        for (const game::BoardEmoji& entry : play.board().entries()) emoji.push_back(entry.object);
        return emoji;
    }
    case Layer::target: return {view.targetEmojiImage, view.magnifyingGlass};
    case Layer::dial: return {view.circularTimerEmitter, view.timerCircle, view.secondsText};
    case Layer::hud:
        return {view.scoreText, view.gemNumberText, view.levelNumberText, view.progressLevelBackgroundRect,
                view.progressLevelRect, view.gem};
    }
    return {};
}

void playLayers(benchmark::State& state, Layer last) {
    testing_support::BusyScreen screen(bench::phoneBackend(), testing_support::busiestA);
    const game::PlayEngine* play = screen.playEngine();
    if (!play) return state.SkipWithError("arena A did not start");
    for (Layer layer : drawnLayers)
        for (engine::NodeHandle handle : nodesOf(layer, *play))
            if (engine::Node* node = screen.engine.displayList.get(handle)) node->isVisible = layer <= last;
    bench::drawUntimedFrames(screen.engine);
    for (auto _ : state) bench::stepAndDrawFrame(screen.engine);
}

}  // namespace

BENCHMARK_CAPTURE(playLayers, clear, Layer::clear)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playLayers, discs, Layer::discs)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playLayers, stars, Layer::stars)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playLayers, board, Layer::board)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playLayers, target, Layer::target)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playLayers, dial, Layer::dial)->Apply(bench::asFrameBenchmark);
BENCHMARK_CAPTURE(playLayers, hud, Layer::hud)->Apply(bench::asFrameBenchmark);
