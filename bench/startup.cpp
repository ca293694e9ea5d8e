// Start-up from the boot scene to the play state, headless, as the game runs it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/Log.h"
#include "engine/time/Clock.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "tests/TemporaryDataDirectory.h"

namespace {

constexpr int FrameLimit = 600;

bool InThePlayState() {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* machine = locator ? locator->GetService<GameStateMachine>() : nullptr;
    return machine && dynamic_cast<LevelLoopState*>(machine->CurrentState());
}

}  // namespace

// Target: at most 300 ms from the start to LevelLoopState.
static void StartUpToThePlayState(benchmark::State& state) {
    // The start-up reads the saved record: from an empty data directory, never the user's.
    TemporaryDataDirectory data;
    int frames = 0;
    for (auto _ : state) {
        engine::Clock::Set(std::make_shared<engine::ManualClock>());
        engine::World::Reset();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
        frames = 0;
        bool reached = false;
        while (!reached && frames < FrameLimit) {
            engine::World::Get().Frame(1.0f / 60);
            ++frames;
            reached = InThePlayState();
        }
        if (!reached) {
            // A start-up that never gets there has no time to report.
            state.SkipWithError("the start-up did not reach LevelLoopState within 600 frames");
            break;
        }
    }
    state.counters["frames"] = frames;
    engine::World::Reset();
}
BENCHMARK(StartUpToThePlayState)->Unit(benchmark::kMillisecond);
