#pragma once
// Runs a piece of the engine and a baseline that does the same job plainly, one after the other in every
// iteration, so that both meet the same load on a busy machine, and reports how many times slower the engine
// is. Register the benchmark with ->UseManualTime(): its own time is the engine's part alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

class SideBySide {
public:
    // target: the ratio the engine should stay within (0 for none).
    SideBySide(benchmark::State& state, double target) : state(state), target(target) {}

    template <class Work>
    void Engine(Work&& work) {
        double seconds = Time(work);
        engineSeconds += seconds;
        state.SetIterationTime(seconds);
    }

    template <class Work>
    void Baseline(Work&& work) {
        baselineSeconds += Time(work);
    }

    // Counters: the ratio, the baseline's microseconds per iteration, the target; with items > 0 also the
    // engine's nanoseconds per item. The label says the ratio against the target.
    void Report(double items = 0);

private:
    template <class Work>
    static double Time(Work& work) {
        auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    benchmark::State& state;
    double target;
    double engineSeconds = 0;
    double baselineSeconds = 0;
};
