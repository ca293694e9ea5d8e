// The per-frame cost of behaviours and the cost of cloning a template.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"

namespace {

struct Idle : engine::Behaviour {
    void Update() override {}
};

struct Pointer : engine::Behaviour {
    float speed = 1;
    engine::Ref<engine::Transform> target;
    void VisitFields(engine::FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        engine::Field(v, "speed", speed);
        engine::Field(v, "target", target);
    }
};

}  // namespace

ENGINE_REGISTER_TYPE(Pointer, "BenchPointer", "Behaviour")

// Target: at most 30 ns per behaviour per frame.
static void FrameOfIdleBehaviours(benchmark::State& state) {
    engine::World::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    engine::World& world = engine::World::Get();
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}
BENCHMARK(FrameOfIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Target: at most 150 microseconds per clone of a 100-object template.
static void CloneOfHundredObjectTemplate(benchmark::State& state) {
    engine::World::Reset();
    engine::GameObject* root = engine::World::Get().CreateAssetObject("template");
    engine::Transform* parent = &root->GetTransform();
    for (int i = 1; i < 100; ++i) {
        engine::GameObject* o = engine::World::Get().CreateAssetObject("part", i % 10 == 0 ? &root->GetTransform() : parent);
        auto* p = o->AddComponent<Pointer>();
        p->target = parent;
        parent = &o->GetTransform();
    }
    engine::World& world = engine::World::Get();
    for (auto _ : state) {
        engine::GameObject* clone = engine::Instantiate(*root);
        benchmark::DoNotOptimize(clone);
        state.PauseTiming();
        world.DestroyNow(*clone);
        state.ResumeTiming();
    }
    engine::World::Reset();
}
BENCHMARK(CloneOfHundredObjectTemplate)->Unit(benchmark::kMicrosecond);
