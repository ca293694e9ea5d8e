// The per-frame cost of behaviours and the cost of cloning a template.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/PlainUpdatable.h"
#include "bench/support/SideBySide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "engine/data/DocumentLoader.h"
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

// Target: at most 30 ns per behaviour per frame, and within 3x of plain virtual calls over as many objects.
static void FrameOfIdleBehaviours(benchmark::State& state) {
    engine::World::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    std::vector<std::unique_ptr<PlainUpdatable>> plain = PlainUpdatable::MakeIdle(count);
    engine::World& world = engine::World::Get();
    world.Frame(1.0f / 60);
    SideBySide compare(state, 3.0);
    for (auto _ : state) {
        compare.Engine([&] { world.Frame(1.0f / 60); });
        compare.Baseline([&] {
            for (auto& object : plain) object->Update();
        });
    }
    compare.Report(count);
    engine::World::Reset();
}
BENCHMARK(FrameOfIdleBehaviours)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

namespace {

constexpr int TemplateSize = 100;

// A template of 100 objects in chains of ten under one root, each part pointing at the transform made before
// it, as the loader's document describes it.
nlohmann::json TemplateDocument() {
    std::vector<nlohmann::json> objects(TemplateSize);
    std::vector<int> parents(TemplateSize, -1);
    for (int i = 0; i < TemplateSize; ++i) {
        float x = static_cast<float>(i);
        objects[i] = {{"name", i == 0 ? "template" : "part"},
                      {"transform",
                       {{"id", 1000 + i},
                        {"localPosition", {x, 0.5f, -x}},
                        {"localRotation", {0.0f, 0.3826834f, 0.0f, 0.9238795f}},
                        {"localScale", {1.0f, 1.0f + x / 100, 1.0f}}}}};
        if (i == 0) continue;
        objects[i]["components"] = {
            {{"type", "BenchPointer"}, {"id", 2000 + i}, {"enabled", true}, {"speed", 1.5f}, {"target", 1000 + i - 1}}};
        parents[i] = i % 10 == 0 ? 0 : i - 1;
    }
    // Children come after their parents, so nesting from the last keeps every child whole when it moves.
    for (int i = TemplateSize - 1; i > 0; --i) {
        nlohmann::json& children = objects[parents[i]]["children"];
        if (children.is_null()) children = nlohmann::json::array();
        children.insert(children.begin(), std::move(objects[i]));
    }
    return {{"objects", {std::move(objects[0])}}};
}

}  // namespace

// Target: at most 150 microseconds per clone of a 100-object template. Baseline: the template's document
// written to text and read back by the JSON library alone.
static void CloneOfHundredObjectTemplate(benchmark::State& state) {
    engine::World::Reset();
    const nlohmann::json document = TemplateDocument();
    std::vector<engine::GameObject*> roots = engine::DocumentLoader::LoadObjects(document, "template", nullptr);
    engine::World& world = engine::World::Get();
    SideBySide compare(state, 0);
    for (auto _ : state) {
        engine::GameObject* clone = nullptr;
        compare.Engine([&] {
            clone = engine::Instantiate(*roots.front());
            benchmark::DoNotOptimize(clone);
        });
        world.DestroyNow(*clone);
        compare.Baseline([&] {
            nlohmann::json back = nlohmann::json::parse(document.dump());
            benchmark::DoNotOptimize(back);
        });
    }
    compare.Report(TemplateSize);
    engine::World::Reset();
}
BENCHMARK(CloneOfHundredObjectTemplate)->UseManualTime()->Unit(benchmark::kMicrosecond);
