// The city with every region captured: a frame of all its people, guards and givers with the spy recruiting in
// Arizona, the start-up on that save, one person spawned, and one quest state change heard by all its listeners.
//
// The frame's counters split off the game's own share: "routines us" is the pass over the routines (taken just
// before the frame, at the frame's own time, so the frame's pass finds nothing left to resume), "callbacks us"
// the Update and LateUpdate of every behaviour the game defines, called again on the same state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

#include "bench/support/SavedGameBoot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "tests/TemporaryDataDirectory.h"

namespace {

constexpr float Step = 1.0f / 60;
// Where the spy stands: by Arizona's second students' point, east of the base.
constexpr engine::Vector3 ByTheStudents{41.0f, 0.0f, 30.0f};

// Every quest accepted, for the measures of its listeners: each recruitable kind is some quest's target.
void SaveAFullCity(bool questsAccepted = false) {
    PlayerProgress saved(1);
    saved.IsIntroPlayed = true;
    saved.Areas->IsFirstAreaStarted = true;
    for (int id = static_cast<int>(AreaId::Arizona); id <= static_cast<int>(AreaId::Texas); ++id) {
        saved.Areas->RegisterCapturedArea(static_cast<AreaId>(id));
    }
    saved.PlayerPosition = ByTheStudents;
    saved.PlayerRotation = engine::Quaternion::Identity;
    for (int id = 0; questsAccepted && id < QuestIdCount; ++id) {
        saved.Quests->AddQuestData(static_cast<QuestId>(id))->State = Quest::State::Accepted;
    }
    engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
}

std::size_t Recruits(const Spy* spy) { return spy ? spy->Recruiter()->CurrentRecruits().size() : 0; }

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The routines due in the coming frame, resumed now at that frame's time.
double SecondsOfTheComingRoutinePass() {
    const engine::Time::FrameState& t = engine::Time::State();
    const float delta = Step * t.timeScale;
    double scaled = t.scaledTime;
    scaled += delta;
    engine::RoutineScheduler& routines = engine::World::Get().Routines();
    routines.SetNow({scaled, engine::Clock::Current().RealtimeSeconds() + Step, t.frameCount + 1});
    const auto start = std::chrono::steady_clock::now();
    routines.ResumeDue();
    return Seconds(start);
}

// A player who captured every region recruits three at once; recruiting that never ends keeps the same three
// of Arizona's people in progress through every frame.
void KeepTheSpyRecruiting(ServicesLocator& locator) {
    auto* helper = locator.GetService<PlayerUpgradesHelper>();
    helper->GetUpgradeLevel(UpgradeId::MaxSimultaneousRecruitsCount)
        ->SetValue(helper->GetUpgradeLevelByValue(UpgradeId::MaxSimultaneousRecruitsCount, 3.0f));
    auto* characters = locator.GetService<IConfigsProvider>()->GetConfig<CharactersConfig>();
    for (CharacterId kind : {CharacterId::Student, CharacterId::Girl, CharacterId::Boxer, CharacterId::Janitor}) {
        characters->GetConfig<EnemyConfig>(kind)->RecruitingDuration = 1.0e6f;
    }
}

// The active behaviours of the game's own classes (every class outside the engine's namespace).
std::vector<engine::Behaviour*> GameBehaviours() {
    std::vector<engine::Behaviour*> found;
    for (engine::Behaviour* b : engine::GameObject::FindObjectsOfType<engine::Behaviour>()) {
        if (b->IsActiveAndEnabled() && std::strncmp(typeid(*b).name(), "N6engine", 8) != 0) found.push_back(b);
    }
    return found;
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
        SaveAFullCity(QuestsAccepted());
        if (!BootIntoPlay()) {
            state.SkipWithError("the start-up did not reach LevelLoopState");
            return;
        }
        locator = ServicesLocator::Instance();
        map = locator->GetService<IGameFactory>()->Map();
        KeepTheSpyRecruiting(*locator);
        // The templates load (on worker threads, so a loaded machine takes more frames) and every point fills at
        // once; then the spy starts recruiting.
        Spy* spy = locator->GetService<IGameFactory>()->Spy();
        for (int frame = 0; frame < 1800 && !(PeopleOf(*map) >= 280 && Recruits(spy) > 0); ++frame) {
            engine::World::Get().Frame(Step);
        }
        if (Recruits(spy) == 0) state.SkipWithError("the spy did not start recruiting");
    }
    void TearDown(benchmark::State&) override {
        engine::World::Reset();
        data.reset();
    }

    virtual bool QuestsAccepted() const { return false; }

    std::unique_ptr<TemporaryDataDirectory> data;
    ServicesLocator* locator = nullptr;
    Map* map = nullptr;
};

class FullCityWithEveryQuestAccepted : public FullCity {
    bool QuestsAccepted() const override { return true; }
};

// Target: at most 0.6 ms for a frame of the whole city (280 people wandering, 40 guards' fields, 13 quest and
// 10 choice givers), the spy standing among Arizona's students; the game's routines and callbacks at most 50 us
// of it. Counters "people": those standing in the city at the end; "recruiting frames %": the frames in which the
// spy had recruits in progress.
BENCHMARK_DEFINE_F(FullCity, FrameOfTheFullCity)(benchmark::State& state) {
    if (!map) return;
    Spy* spy = locator->GetService<IGameFactory>()->Spy();
    double routines = 0;
    std::int64_t frames = 0;
    std::int64_t recruitingFrames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        routines += SecondsOfTheComingRoutinePass();
        engine::World::Get().Frame(Step);
        state.SetIterationTime(Seconds(start));
        ++frames;
        if (Recruits(spy) > 0) ++recruitingFrames;
    }
    state.counters["people"] = PeopleOf(*map);
    state.counters["recruiting frames %"] = static_cast<double>(recruitingFrames) / static_cast<double>(frames) * 100;
    state.counters["routines us"] = routines / static_cast<double>(frames) * 1e6;

    const std::vector<engine::Behaviour*> callbacks = GameBehaviours();
    constexpr int Rounds = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Rounds; ++i) {
        for (engine::Behaviour* b : callbacks) b->Update();
        for (engine::Behaviour* b : callbacks) b->LateUpdate();
    }
    state.counters["callbacks us"] = Seconds(start) / Rounds * 1e6;
    state.counters["behaviours"] = static_cast<double>(callbacks.size());
}
BENCHMARK_REGISTER_F(FullCity, FrameOfTheFullCity)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
// quest icons and the HUD list's items), every quest accepted. Counter "listeners": how many hear it.
BENCHMARK_DEFINE_F(FullCityWithEveryQuestAccepted, OneQuestStateChangeHeard)(benchmark::State& state) {
    if (!map) return;
    // A frame after each change, as in play: the icons' tweens that a change started run and end there.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Quest::OnStateChangedStatic.Raise(Quest::State::Accepted);
        state.SetIterationTime(Seconds(start));
        engine::World::Get().Frame(Step);
    }
    state.counters["listeners"] = static_cast<double>(Quest::OnStateChangedStatic.Count());
}
BENCHMARK_REGISTER_F(FullCityWithEveryQuestAccepted, OneQuestStateChangeHeard)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
