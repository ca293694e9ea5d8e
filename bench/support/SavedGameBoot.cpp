/*
 * Starts the game in a freshly reset world and steps it frame by frame until its state machine is
 * in LevelLoopState or the frame limit runs out. The benchmark repeats that start-up in each
 * iteration and resets the world once more at the end.
 */
#include "bench/support/SavedGameBoot.h"

#include <memory>

#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"

namespace {

bool InThePlayState() {
    // During start-up the locator or the machine may not exist yet; a null for either counts as
    // not in play.
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* machine = locator ? locator->GetService<GameStateMachine>() : nullptr;
    return machine && dynamic_cast<LevelLoopState*>(machine->CurrentState());
}

}  // namespace

bool BootIntoPlay(int frameLimit) {
    engine::Clock::Set(std::make_shared<engine::ManualClock>());
    engine::World::Reset();
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    engine::SceneManager::LoadSceneAsync("Boot");
    for (int frames = 0; frames < frameLimit; ++frames) {
        engine::World::Get().Frame(1.0f / 60);
        if (InThePlayState()) return true;
    }
    return false;
}

void MeasureStartUps(benchmark::State& state) {
    for (auto _ : state) {
        if (!BootIntoPlay()) {
            state.SkipWithError("the start-up did not reach LevelLoopState within 600 frames");
            break;
        }
    }
    engine::World::Reset();
}
