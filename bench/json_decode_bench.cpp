// Decoding a record that carries a long array of small objects, and a cloud
// folder's slot list of many slots: the time should grow with the length,
// not its square.
#include "engine/store/JsonCodec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string recordWithObjects(int count) {
    std::string text = R"({"extra": [)";
    for (int k = 0; k < count; ++k) text += (k == 0 ? "" : ",") + std::string(R"({"k":)") + std::to_string(k) + "}";
    return text + "]}";
}

std::string slotListOf(int count) {
    std::string text = "{";
    for (int k = 0; k < count; ++k)
        text += (k == 0 ? "\"slot" : ",\"slot") + std::to_string(k) + R"(":{"description":"Game scores","savedOn":"1/2/2025"})";
    return text + "}";
}

void measureDecode(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::decode(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void decodeLongArray(benchmark::State& state) { measureDecode(state, recordWithObjects(static_cast<int>(state.range(0)))); }
BENCHMARK(decodeLongArray)->RangeMultiplier(4)->Range(5000, 320000)->Unit(benchmark::kMillisecond)->Complexity();

void decodeSlotList(benchmark::State& state) { measureDecode(state, slotListOf(static_cast<int>(state.range(0)))); }
BENCHMARK(decodeSlotList)->RangeMultiplier(10)->Range(2000, 200000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
