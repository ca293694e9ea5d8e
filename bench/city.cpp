// The city's hot paths: its clone with the navigation mesh, a start-up on a saved game, one change of
// experience with every region and gate listening, the chain's choice of the next mission over the whole list,
// and one analytics event.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/support/SavedGameBoot.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "engine/data/DocumentLoader.h"
#include "engine/navigation/NavMesh.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Clock.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/Missions/Core/MissionId.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "tests/TemporaryDataDirectory.h"

namespace {

void SaveAPlayedGame() {
    PlayerProgress saved(1);
    saved.IsIntroPlayed = true;
    saved.Areas->IsFirstAreaStarted = true;
    saved.PlayerPosition = {34.0f, 0.0f, 14.0f};
    saved.PlayerRotation = engine::Quaternion::Identity;
    engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
}

}  // namespace

// Target: at most 150 ms for the city's clone and its navigation mesh.
static void CloneTheCityAndBuildItsMesh(benchmark::State& state) {
    engine::Clock::Set(std::make_shared<engine::ManualClock>());
    engine::World::Reset();
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    const std::string guid =
        engine::DocumentLoader::ReadFile(SPYCITY_CONTENT_DIR "/configs/GameConfig.json")["City"].get<std::string>();
    auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(guid);
    handle.WaitForCompletion();
    if (!handle.Result()) {
        state.SkipWithError("the city template did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* city = engine::Instantiate(*handle.Result());
        benchmark::DoNotOptimize(engine::NavMesh::Get().Build());
        state.PauseTiming();
        engine::World::Get().DestroyNow(*city);
        state.ResumeTiming();
    }
    engine::World::Reset();
}
BENCHMARK(CloneTheCityAndBuildItsMesh)->Unit(benchmark::kMillisecond);

// Target: at most 300 ms from the start to LevelLoopState on a saved game (no intro).
static void StartUpOnASavedGame(benchmark::State& state) {
    TemporaryDataDirectory data;
    SaveAPlayedGame();
    MeasureStartUps(state);
}
BENCHMARK(StartUpOnASavedGame)->Unit(benchmark::kMillisecond);

// The booted game on a saved record, for the measures of one call.
class BootedCity : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        data = std::make_unique<TemporaryDataDirectory>();
        SaveAPlayedGame();
        if (!BootIntoPlay()) state.SkipWithError("the start-up did not reach LevelLoopState");
        locator = ServicesLocator::Instance();
    }
    void TearDown(benchmark::State&) override {
        engine::World::Reset();
        data.reset();
    }

    std::unique_ptr<TemporaryDataDirectory> data;
    ServicesLocator* locator = nullptr;
};

// Target: at most 30 us for one change of experience, heard by seven regions and the gates' texts.
BENCHMARK_DEFINE_F(BootedCity, OneExperienceChange)(benchmark::State& state) {
    if (!locator) return;
    Currency& experience = locator->GetService<ICurrencyManager>()->GetCurrency(CurrencyId::Experience);
    bool up = true;
    for (auto _ : state) {
        if (up) {
            experience.Add(1);
        } else {
            experience.Reduce(1);
        }
        up = !up;
    }
}
BENCHMARK_REGISTER_F(BootedCity, OneExperienceChange)->Unit(benchmark::kMicrosecond);

// Target: at most 50 us to choose and start the next mission over the 70 of the chain, 69 done.
BENCHMARK_DEFINE_F(BootedCity, StartNextMissionWith69Done)(benchmark::State& state) {
    if (!locator) return;
    auto* missions = locator->GetService<IMissionsManager>();
    auto& data = locator->GetService<IPlayerProgressManager>()->PlayerProgress().Missions;
    for (int id = 0; id < MissionIdCount - 1; ++id) {
        const auto mission = static_cast<MissionId>(id);
        if (auto* config = missions->GetMissionConfig(mission)) data->SetMissionCompletedSteps(mission, config->TargetSteps);
    }
    for (auto _ : state) missions->StartNextMission();
}
BENCHMARK_REGISTER_F(BootedCity, StartNextMissionWith69Done)->Unit(benchmark::kMicrosecond);

// Target: at most 50 us for one mission event with its currency parameters.
BENCHMARK_DEFINE_F(BootedCity, OneAnalyticsEvent)(benchmark::State& state) {
    if (!locator) return;
    auto* analytics = locator->GetService<IAnalyticsManager>();
    for (auto _ : state) {
        analytics->SendMissionEvent(MissionId::FirstEscort, IAnalyticsManager::EventMissionProgressionType::StepComplete);
    }
}
BENCHMARK_REGISTER_F(BootedCity, OneAnalyticsEvent)->Unit(benchmark::kMicrosecond);
