#include <benchmark/benchmark.h>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

using namespace engine;

namespace {

Routine EveryFrame(std::uint64_t* resumes) {
    for (;;) {
        co_await NextFrame{};
        ++*resumes;
    }
}

// One routine pass over routines that each wait for the next frame.
void BM_PassOverRoutinesWaitingNextFrame(benchmark::State& state) {
    const auto count = static_cast<std::uint64_t>(state.range(0));
    RoutineScheduler scheduler;
    std::uint64_t resumes = 0;
    for (std::uint64_t i = 0; i < count; ++i) scheduler.Start(EveryFrame(&resumes), i % 100 + 1);
    RoutineTime now;
    for (auto _ : state) {
        ++now.frame;
        now.scaledTime += 0.016;
        now.realTime += 0.016;
        scheduler.SetNow(now);
        scheduler.ResumeDue();
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(static_cast<std::int64_t>(resumes));
    state.counters["routines"] = static_cast<double>(count);
}
BENCHMARK(BM_PassOverRoutinesWaitingNextFrame)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// Starting a routine and stopping its owner, as objects are spawned and destroyed.
void BM_StartAndStopAllOf(benchmark::State& state) {
    RoutineScheduler scheduler;
    std::uint64_t resumes = 0;
    std::uint64_t owner = 0;
    for (auto _ : state) {
        ++owner;
        scheduler.Start(EveryFrame(&resumes), owner);
        scheduler.StopAllOf(owner);
    }
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_StartAndStopAllOf);

// Deactivating an object whose behaviours run no routine, beside many routines of other owners.
void BM_StopAllOfAnOwnerWithoutRoutines(benchmark::State& state) {
    RoutineScheduler scheduler;
    std::uint64_t resumes = 0;
    for (std::uint64_t i = 0; i < 10'000; ++i) scheduler.Start(EveryFrame(&resumes), i + 1);
    std::uint64_t owner = 1'000'000;
    for (auto _ : state) scheduler.StopAllOf(++owner);
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_StopAllOfAnOwnerWithoutRoutines);

}  // namespace
