// The camera rig and rendering state per frame: the brain choosing and blending among virtual cameras, and the
// visibility of 200 renderers to the main camera. Target: at most 50 us per frame.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/RigCamera.h"
#include "engine/rig/RigSystem.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// A city block's worth of renderers on a grid, a player camera following a target and a second camera that
// takes over every 30 frames, so that the brain blends most of the time.
struct CityView {
    RigCamera* player = nullptr;
    RigCamera* quest = nullptr;
    Transform* target = nullptr;

    explicit CityView(int renderers) {
        World::Reset();
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<Camera>();
        main->AddComponent<CameraBrain>()->SetDefaultBlend({CameraBlendDefinition::Style::EaseInOut, 0.4f});
        target = &GameObject::Create("Spy")->GetTransform();
        player = MakeVirtual("Player", 8);
        quest = MakeVirtual("Quest", 4);
        for (int i = 0; i < renderers; ++i) {
            GameObject* go = GameObject::Create("Prop");
            go->GetTransform().SetPosition({static_cast<float>(i % 20) * 3 - 30, 0, static_cast<float>(i / 20) * 3});
            go->AddComponent<Renderer>()->SetPrimitiveShape(Renderer::Shape::Cube);
        }
    }

    RigCamera* MakeVirtual(const char* name, int priority) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetRotation(Quaternion::Euler(50, 0, 0));
        auto* vcam = go->AddComponent<RigCamera>();
        vcam->SetFollow(target);
        vcam->SetPriority(priority);
        auto* composer = go->AddComponent<PositionComposer>();
        composer->SetCameraDistance(20);
        composer->SetDamping(0.5f);
        return vcam;
    }

    void Step(int frame) {
        target->SetPosition({static_cast<float>(frame % 100) * 0.1f, 0, 10});
        if (frame % 30 == 0) (frame / 30 % 2 ? quest : player)->SetPriority(10 + frame);
    }
};

}  // namespace

// The rig's step and the visibility pass, as the frame runs them.
static void BrainAndVisibility(benchmark::State& state) {
    CityView scene(static_cast<int>(state.range(0)));
    RigSystem& rig = RigSystem::Get();
    RenderSystem& render = RenderSystem::Get();
    int frame = 0;
    for (auto _ : state) {
        scene.Step(frame++);
        rig.Update(1.0f / 60);
        render.UpdateVisibility();
    }
    World::Reset();
}
BENCHMARK(BrainAndVisibility)->Arg(200)->Unit(benchmark::kMicrosecond);

// A whole frame of the same scene: the loop's other steps have nothing to do.
static void WholeFrame(benchmark::State& state) {
    CityView scene(static_cast<int>(state.range(0)));
    World& world = World::Get();
    int frame = 0;
    for (auto _ : state) {
        scene.Step(frame++);
        world.Frame(1.0f / 60);
    }
    World::Reset();
}
BENCHMARK(WholeFrame)->Arg(200)->Unit(benchmark::kMicrosecond);
