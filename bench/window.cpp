// A frame of the full city (bench/support/DrawnCity.h) drawn by OpenGL at 540 x 960 and finished, from the
// player's camera and from high above: on the display where there is one (Xvfb's software renderer in CI),
// else on SDL's offscreen driver. Skipped where neither gives an OpenGL 3.3 window. Reported, not a target:
// the software renderer's speed depends on the machine.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "bench/support/DrawnCity.h"
#include "engine/draw/PrimitiveMesh.h"
#include "engine/input/InputSystem.h"
#include "engine/window/Window.h"
#include "engine/window/WorldDrawer.h"

static void FrameOfTheFullCityInTheWindow(benchmark::State& state) {
    engine::Window::Options options;
    options.width = 540;
    options.height = 960;
    options.offscreen = std::getenv("DISPLAY") == nullptr;
    std::string reason;
    auto window = engine::Window::Open(options, reason);
    if (!window) {
        state.SkipWithError(("no OpenGL 3.3 window: " + reason).c_str());
        return;
    }
    bench::DrawnCity city(state.range(0) != 0);
    const engine::Window::Viewport viewport = window->ContentViewport();
    engine::InputSystem::Get().Injector().SetScreenSize(viewport.width, viewport.height);
    engine::World::Get().Frame(1.0f / 60);
    engine::WorldDrawer drawer;
    for (auto _ : state) {
        drawer.Draw(viewport);
        glFinish();
    }
    const engine::DrawList& list = drawer.LastList();
    std::size_t triangles = list.shadows.size() * engine::PrimitiveMesh::Disc().TriangleCount() + list.strips.size() / 3;
    for (const engine::DrawBatch& b : list.batches) {
        triangles += b.instances.size() * engine::PrimitiveMesh::Of(b.shape).TriangleCount();
    }
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(FrameOfTheFullCityInTheWindow)->ArgName("fromAbove")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
