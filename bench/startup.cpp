// Start-up from the boot scene to the play state, headless, as the game runs it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/time/Clock.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "tests/TemporaryDataDirectory.h"
#include "tests/game/Infrastructure/IntroPlayed.h"

namespace {

constexpr int FrameLimit = 600;
constexpr int AllPooledIcons = 4 * 64;

bool InThePlayState() {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* machine = locator ? locator->GetService<GameStateMachine>() : nullptr;
    return machine && dynamic_cast<LevelLoopState*>(machine->CurrentState());
}

// The icons the UI root's flying currency icons hold in their pools: each currency builds its own at its first
// frame, within the start-up.
int PooledFlyingIcons() {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* factory = locator ? locator->GetService<IUIFactory>() : nullptr;
    UI* ui = factory ? factory->UI() : nullptr;
    CurrencyAttractableParticlesPlayer* player = ui ? ui->CurrencyAttractableParticlesPlayer() : nullptr;
    if (!player) return 0;
    int pooled = 0;
    try {
        for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems, CurrencyId::Experience}) {
            pooled += player->GetAttractableParticlesSystem(id).PooledCount();
        }
    } catch (const engine::KeyNotFoundException&) {
        return 0;  // not built yet
    }
    return pooled;
}

}  // namespace

// Target: at most 300 ms from the start to LevelLoopState, with the four pools of flying currency icons built.
static void StartUpToThePlayState(benchmark::State& state) {
    // The start-up reads the saved record: from a data directory of the test's, never the user's, holding a
    // record whose intro was played (a first run waits on the player's tap of the intro overlay).
    TemporaryDataDirectory data;
    SaveRecordWithIntroPlayed();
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
            reached = InThePlayState() && PooledFlyingIcons() >= AllPooledIcons;
        }
        if (!reached) {
            // A start-up that never gets there has no time to report.
            state.SkipWithError("the start-up did not reach LevelLoopState with the icon pools within 600 frames");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["pooled icons"] = PooledFlyingIcons();
    engine::World::Reset();
}
BENCHMARK(StartUpToThePlayState)->Unit(benchmark::kMillisecond);
