// The per-frame cost of running tweens. Target: 5,000 running tweens in at most 1 ms per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int TweenCount = 5000;

void Report(benchmark::State& state, int tweens) {
    state.counters["ns_per_tween"] = benchmark::Counter(
        static_cast<double>(tweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// Each object moves back and forth without end, as idle animations do.
static void FrameOfTransformTweens(benchmark::State& state) {
    engine::World::Reset();
    for (int i = 0; i < TweenCount; ++i) {
        engine::Transform& t = engine::GameObject::Create("mover")->GetTransform();
        engine::Tweens::DoLocalMove(t, {1.0f, static_cast<float>(i % 7), 0.0f}, 0.5f + (i % 10) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(i);
    }
    engine::World& world = engine::World::Get();
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    Report(state, TweenCount);
    engine::World::Reset();
}
BENCHMARK(FrameOfTransformTweens)->Unit(benchmark::kMicrosecond);

// The same number of tweens held ten to a sequence, each sequence with a callback per loop.
static void FrameOfTweensInSequences(benchmark::State& state) {
    engine::World::Reset();
    std::vector<float> values(TweenCount);
    int calls = 0;
    for (int s = 0; s < TweenCount / 10; ++s) {
        engine::Sequence sequence = engine::Tweens::NewSequence().SetLoops(-1).SetId(s);
        for (int i = 0; i < 10; ++i) {
            float* v = &values[static_cast<std::size_t>(s * 10 + i)];
            auto tween = engine::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.25f);
            if (i % 2 == 0) {
                sequence.Append(tween);
            } else {
                sequence.Join(tween);
            }
        }
        sequence.AppendCallback([&calls] { ++calls; });
    }
    engine::World& world = engine::World::Get();
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    benchmark::DoNotOptimize(calls);
    Report(state, TweenCount);
    engine::World::Reset();
}
BENCHMARK(FrameOfTweensInSequences)->Unit(benchmark::kMicrosecond);

// Making a tween and killing it by id, as views do before each new animation.
static void MakeAndKillTween(benchmark::State& state) {
    engine::World::Reset();
    engine::Transform& t = engine::GameObject::Create("view")->GetTransform();
    engine::World& world = engine::World::Get();
    int frame = 0;
    for (auto _ : state) {
        engine::Tweens::Kill(&t);
        engine::Tweens::DoScale(t, 1.2f, 0.2f).SetId(&t);
        if (++frame % 100 == 0) world.Frame(1.0f / 60);
    }
    engine::World::Reset();
}
BENCHMARK(MakeAndKillTween)->Unit(benchmark::kNanosecond);
