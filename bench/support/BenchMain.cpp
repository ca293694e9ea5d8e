// The shared entry point of the benchmark programs: the engine's log stays quiet so the figures stay readable.
#include <benchmark/benchmark.h>

#include "engine/events/Log.h"

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
