// Decoding a record that carries a long array of small objects: the time
// should grow with the length, not its square.
#include "engine/store/JsonCodec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string recordWithObjects(int count) {
    std::string text = R"({"extra": [)";
    for (int k = 0; k < count; ++k) text += (k == 0 ? "" : ",") + std::string(R"({"k":)") + std::to_string(k) + "}";
    return text + "]}";
}

void decodeLongArray(benchmark::State& state) {
    const std::string text = recordWithObjects(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::decode(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(decodeLongArray)->RangeMultiplier(4)->Range(5000, 320000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
