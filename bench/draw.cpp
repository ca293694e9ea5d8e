// Building a frame's draw list of the full city (bench/support/DrawnCity.h), from the player's camera and from
// high above. Target: at most 1 ms on one core.
#include <benchmark/benchmark.h>

#include "bench/support/DrawnCity.h"
#include "engine/draw/DrawListBuilder.h"

static void DrawListOfTheFullCity(benchmark::State& state) {
    bench::DrawnCity city(state.range(0) != 0);
    engine::DrawListBuilder builder;
    engine::DrawList list;
    for (auto _ : state) {
        builder.Build(*city.camera, list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
    state.counters["instances"] = static_cast<double>(list.InstanceCount());
}
BENCHMARK(DrawListOfTheFullCity)->ArgName("fromAbove")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
