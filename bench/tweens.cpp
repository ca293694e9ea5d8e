// The per-frame cost of running tweens, each against floats eased by a plain loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/SideBySide.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int TweenCount = 5000;
constexpr float FrameTime = 1.0f / 60;

float DurationOf(int i) { return 0.5f + static_cast<float>(i % 10) * 0.1f; }

// The baseline: floats eased back and forth by a plain loop, as an endless yoyo tween with the default ease
// moves them.
class PlainEasing {
public:
    explicit PlainEasing(int count) : values(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) eased.push_back({0.0f, 1.0f, DurationOf(i), 0.0f});
    }

    void Step(float deltaTime) {
        for (std::size_t i = 0; i < eased.size(); ++i) {
            Eased& e = eased[i];
            e.elapsed += deltaTime;
            const int loop = static_cast<int>(e.elapsed / e.duration);
            float t = (e.elapsed - static_cast<float>(loop) * e.duration) / e.duration;
            if (loop % 2 == 1) t = 1.0f - t;
            const float share = t * (2.0f - t);
            values[i] = e.from + (e.to - e.from) * share;
        }
        benchmark::DoNotOptimize(values.data());
    }

private:
    struct Eased {
        float from, to, duration, elapsed;
    };
    std::vector<Eased> eased;
    std::vector<float> values;
};

void FrameAgainstPlainEasing(benchmark::State& state, double target) {
    engine::World& world = engine::World::Get();
    world.Frame(FrameTime);
    PlainEasing plain(TweenCount);
    SideBySide compare(state, target);
    for (auto _ : state) {
        compare.Engine([&] { world.Frame(FrameTime); });
        compare.Baseline([&] { plain.Step(FrameTime); });
    }
    compare.Report(TweenCount);
}

}  // namespace

// Floats moved back and forth without end. Target: within 4x of the plain loop.
static void FrameOfFloatTweens(benchmark::State& state) {
    engine::World::Reset();
    std::vector<float> values(TweenCount);
    for (int i = 0; i < TweenCount; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        engine::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, DurationOf(i))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(i);
    }
    FrameAgainstPlainEasing(state, 4.0);
    engine::World::Reset();
}
BENCHMARK(FrameOfFloatTweens)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each object moves back and forth without end, as idle animations do; besides easing, each step writes a
// transform. Target: 5,000 in at most 1 ms per frame.
static void FrameOfTransformTweens(benchmark::State& state) {
    engine::World::Reset();
    for (int i = 0; i < TweenCount; ++i) {
        engine::Transform& t = engine::GameObject::Create("mover")->GetTransform();
        engine::Tweens::DoLocalMove(t, {1.0f, static_cast<float>(i % 7), 0.0f}, DurationOf(i))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(i);
    }
    FrameAgainstPlainEasing(state, 0);
    engine::World::Reset();
}
BENCHMARK(FrameOfTransformTweens)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
    FrameAgainstPlainEasing(state, 0);
    benchmark::DoNotOptimize(calls);
    engine::World::Reset();
}
BENCHMARK(FrameOfTweensInSequences)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Making a tween and killing it by id, as views do before each new animation, beside as many other tweens
// running without end as the argument says: the kill reads only the tweens of its id.
static void MakeAndKillTween(benchmark::State& state) {
    engine::World::Reset();
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        engine::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(static_cast<int>(i));
    }
    engine::Transform& t = engine::GameObject::Create("view")->GetTransform();
    engine::World& world = engine::World::Get();
    int frame = 0;
    for (auto _ : state) {
        engine::Tweens::Kill(&t);
        engine::Tweens::DoScale(t, 1.2f, 0.2f).SetId(&t);
        if (++frame % 100 == 0) {
            state.PauseTiming();  // the others' step is not the kill's
            world.Frame(1.0f / 60);
            state.ResumeTiming();
        }
    }
    engine::World::Reset();
}
BENCHMARK(MakeAndKillTween)->Arg(0)->Arg(TweenCount)->Unit(benchmark::kNanosecond);
