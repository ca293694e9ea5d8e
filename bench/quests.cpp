// The city with every region captured: a frame of all its people, guards and givers with the spy recruiting in
// Arizona, the start-up on that save, one person spawned, and one quest state change heard by all its listeners.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/SavedGameBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "tests/TemporaryDataDirectory.h"

namespace {

constexpr float Step = 1.0f / 60;
// Where the spy stands: by Arizona's second students' point, east of the base.
constexpr engine::Vector3 ByTheStudents{41.0f, 0.0f, 30.0f};

void SaveAFullCity() {
    PlayerProgress saved(1);
    saved.IsIntroPlayed = true;
    saved.Areas->IsFirstAreaStarted = true;
    for (int id = static_cast<int>(AreaId::Arizona); id <= static_cast<int>(AreaId::Texas); ++id) {
        saved.Areas->RegisterCapturedArea(static_cast<AreaId>(id));
    }
    saved.PlayerPosition = ByTheStudents;
    saved.PlayerRotation = engine::Quaternion::Identity;
    engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
}

int PeopleOf(const Map& map) {
    int people = 0;
    for (const auto& area : map.States()) {
        for (const auto& point : area->CharactersSpawnPoints()) {
            people += static_cast<int>(point->GetTransform().Children().size());
        }
    }
    return people;
}

}  // namespace

// Target: at most 300 ms from the start to the play state on a save with all seven regions captured.
static void StartUpOnAFullCitySave(benchmark::State& state) {
    TemporaryDataDirectory data;
    SaveAFullCity();
    MeasureStartUps(state);
}
BENCHMARK(StartUpOnAFullCitySave)->Unit(benchmark::kMillisecond);

// The full city booted, its spawn points filled.
class FullCity : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        data = std::make_unique<TemporaryDataDirectory>();
        SaveAFullCity();
        if (!BootIntoPlay()) {
            state.SkipWithError("the start-up did not reach LevelLoopState");
            return;
        }
        locator = ServicesLocator::Instance();
        map = locator->GetService<IGameFactory>()->Map();
        // The templates load and every point fills at once; a few seconds let the spy start recruiting.
        for (int frame = 0; frame < 180; ++frame) engine::World::Get().Frame(Step);
    }
    void TearDown(benchmark::State&) override {
        engine::World::Reset();
        data.reset();
    }

    std::unique_ptr<TemporaryDataDirectory> data;
    ServicesLocator* locator = nullptr;
    Map* map = nullptr;
};

// Target: at most 0.6 ms for a frame of the whole city (280 people wandering, 40 guards' fields, 13 quest and
// 10 choice givers), the spy standing among Arizona's students. Counter "people": those standing in the city.
BENCHMARK_DEFINE_F(FullCity, FrameOfTheFullCity)(benchmark::State& state) {
    if (!map) return;
    for (auto _ : state) engine::World::Get().Frame(Step);
    state.counters["people"] = PeopleOf(*map);
}
BENCHMARK_REGISTER_F(FullCity, FrameOfTheFullCity)->Unit(benchmark::kMicrosecond);

// Target: at most 100 us for one person cloned at a spawn point (taken away again outside the measure).
BENCHMARK_DEFINE_F(FullCity, OnePersonSpawned)(benchmark::State& state) {
    if (!map) return;
    CharactersSpawnPoint* point = map->GetState(AreaId::Utah)->CharactersSpawnPoints().front().Get();
    for (auto _ : state) {
        point->SpawnRandomCharacter();
        state.PauseTiming();
        engine::Transform* last = point->GetTransform().Children().back();
        if (auto* person = last->GetGameObject().GetComponent<Character>()) point->RemoveCharacter(*person);
        engine::World::Get().DestroyNow(last->GetGameObject());
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(FullCity, OnePersonSpawned)->Unit(benchmark::kMicrosecond);

// Target: at most 100 us for one quest state change heard by every listener of the quests' states (the people's
// quest icons and the HUD list's items where they exist).
BENCHMARK_DEFINE_F(FullCity, OneQuestStateChangeHeard)(benchmark::State& state) {
    if (!map) return;
    for (auto _ : state) Quest::OnStateChangedStatic.Raise(Quest::State::Accepted);
}
BENCHMARK_REGISTER_F(FullCity, OneQuestStateChangeHeard)->Unit(benchmark::kMicrosecond);
