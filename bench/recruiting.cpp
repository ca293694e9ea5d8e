// Frames of the booted game in its play state while the spy recruits in a crowd: 300 people cloned from the
// student's template, 40 of them inside the spy's recruiting area, 3 being recruited at once (their recruiting
// never ends here) and a gang of 21 following the walking spy. The frame is measured whole; its counter
// "recruiting us" is the time those add, against the same game's frames with the spy walking alone (their
// bodies, agents and animators included); "callbacks us" is the game's own per-frame callbacks among them.
// The second benchmark measures the frame in which that gang and a backpack of 21 are dropped off at the base:
// the popup, the members walking in, the payout with its flying icons and texts.
//
// Targets: the recruiting's part at most 150 us per frame; the drop-off frame at most 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/SavedGameBoot.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"
#include "game/GameScripts/Characters/Core/Citizen.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "tests/TemporaryDataDirectory.h"
#include "tests/game/Infrastructure/IntroPlayed.h"

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int BaselineFrames = 300;

double SecondsOf(int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine::World::Get().Frame(FrameTime);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The booted game with the spy, or none when it did not reach its play state.
class Game {
public:
    Game() {
        const bool inPlay = BootIntoPlay(900);
        locator = ServicesLocator::Instance();
        factory = locator ? locator->GetService<IGameFactory>() : nullptr;
        spy = factory ? factory->Spy() : nullptr;
        if (!spy || !inPlay) return;
        auto* helper = locator->GetService<PlayerUpgradesHelper>();
        for (auto [id, value] : {std::pair{UpgradeId::MaxSimultaneousRecruitsCount, 3.0f},
                                 std::pair{UpgradeId::BackpackSize, 33.0f}}) {
            helper->GetUpgradeLevel(id)->SetValue(helper->GetUpgradeLevelByValue(id, value));
        }
        auto* characters = locator->GetService<IConfigsProvider>()->GetConfig<CharactersConfig>();
        student = characters->GetConfig<EnemyConfig>(CharacterId::Student);
        auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(
            characters->GetConfig(CharacterId::Student).Get()->Template.AssetGUID);
        handle.WaitForCompletion();
        studentTemplate = handle.Result();
        ready = studentTemplate != nullptr;
    }
    ~Game() { engine::World::Reset(); }

    Citizen* Person(engine::Vector3 at) {
        engine::GameObject* clone = engine::Instantiate(*studentTemplate);
        clone->SetActive(false);
        ServicesInjector::Inject(clone, InjectionMethod::ObjectHierarchy);
        clone->GetTransform().SetPosition(at);
        clone->SetActive(true);
        return clone->GetComponent<Citizen>();
    }
    // The spy walks to and fro along x, its gang behind it.
    void Walk(int frame) { spy->Move(frame % 240 < 120 ? engine::Vector3::Right : engine::Vector3::Left); }

    ServicesLocator* locator = nullptr;
    IGameFactory* factory = nullptr;
    Spy* spy = nullptr;
    EnemyConfig* student = nullptr;
    engine::GameObject* studentTemplate = nullptr;
    bool ready = false;
};

}  // namespace

static void FrameOfRecruitingInACrowd(benchmark::State& state) {
    TemporaryDataDirectory data;
    SaveRecordWithIntroPlayed();
    Game game;
    if (!game.ready) {
        state.SkipWithError("the game did not reach its play state with the spy");
        return;
    }
    int frame = 0;
    auto walking = [&](int frames) {
        double seconds = 0;
        for (int i = 0; i < frames; ++i) {
            game.Walk(frame++);
            seconds += SecondsOf(1);
        }
        return seconds;
    };
    walking(60);
    const double baseline = walking(BaselineFrames) / BaselineFrames;

    // Recruiting that never ends, so the same three stay in progress.
    game.student->RecruitingDuration = 1.0e6f;
    const engine::Vector3 at = game.spy->GetTransform().Position();
    for (int i = 0; i < 21; ++i) {
        Citizen* member = game.Person(at + engine::Vector3(0, 0, -3));
        static_cast<IGangMember*>(member)->Join(*game.spy->Gang());
    }
    std::vector<engine::Ref<Citizen>> near;
    for (int i = 0; i < 300; ++i) {
        // 40 within 2 units of the spy's path, the rest farther off in the city.
        const float angle = static_cast<float>(i) * 2.39996f;
        const float radius = i < 40 ? 1.2f + 0.02f * static_cast<float>(i) : 14.0f + 0.1f * static_cast<float>(i);
        near.emplace_back(game.Person(at + engine::Vector3(std::cos(angle) * radius, 0, std::sin(angle) * radius)));
    }
    walking(30);
    const std::size_t recruiting = game.spy->Recruiter()->CurrentRecruits().size();
    if (recruiting != 3 || game.spy->Gang()->Members().size() != 21) {
        state.SkipWithError("the crowd did not start as three recruits and a gang of 21");
        return;
    }

    double loaded = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const double seconds = walking(1);
        state.SetIterationTime(seconds);
        loaded += seconds;
        ++frames;
    }
    state.counters["baseline us"] = baseline * 1e6;
    state.counters["recruiting us"] = (loaded / static_cast<double>(frames) - baseline) * 1e6;

    // The game's own per-frame callbacks in that crowd (characters, their views, the recruiter's choice), called
    // again and again on the same state; the routines (recruiting progress, gang following) run in the frame
    // above only.
    std::vector<engine::Behaviour*> callbacks{game.spy, game.spy->View(), game.spy->Recruiter()};
    for (const auto& person : near) {
        if (!person) continue;
        callbacks.push_back(person.Get());
        callbacks.push_back(person->View());
    }
    for (const auto& member : game.spy->Gang()->Members()) {
        if (auto* character = dynamic_cast<Character*>(member.member.Get())) {
            callbacks.push_back(character);
            callbacks.push_back(character->View());
        }
    }
    auto start = std::chrono::steady_clock::now();
    constexpr int Rounds = 2000;
    for (int i = 0; i < Rounds; ++i) {
        for (engine::Behaviour* b : callbacks) b->Update();
    }
    state.counters["callbacks us"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / Rounds * 1e6;
}
BENCHMARK(FrameOfRecruitingInACrowd)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void FrameOfTheGangsDropOff(benchmark::State& state) {
    TemporaryDataDirectory data;
    SaveRecordWithIntroPlayed();
    Game game;
    TownHall* base = game.ready && game.factory->Map() ? game.factory->Map()->Base() : nullptr;
    if (!base) {
        state.SkipWithError("the game did not reach its play state with the spy and the base");
        return;
    }
    const engine::Vector3 outside = game.spy->GetTransform().Position();
    const engine::Vector3 inside = base->GetTransform().Position() + engine::Vector3(0, 0, -2);
    for (auto _ : state) {
        state.PauseTiming();
        game.spy->Teleport(outside);
        SecondsOf(2);
        for (int i = 0; i < 21; ++i) {
            Citizen* member = game.Person(outside + engine::Vector3(0, 0, -3));
            static_cast<IGangMember*>(member)->Join(*game.spy->Gang());
            game.spy->Backpack()->AddItem(CharacterId::Student);
        }
        SecondsOf(2);
        game.spy->Teleport(inside);
        state.ResumeTiming();
        // The drop-off comes with the first fixed step after the teleport: the frame of that step is timed.
        double seconds = 0;
        for (int i = 0; i < 4 && !game.spy->Backpack()->IsEmpty(); ++i) seconds = SecondsOf(1);
        state.SetIterationTime(seconds);
        state.PauseTiming();
        if (!game.spy->Backpack()->IsEmpty()) {
            state.SkipWithError("the gang was not dropped off in that frame");
            break;
        }
        // The members walk in and vanish before the next round.
        SecondsOf(240);
        state.ResumeTiming();
    }
}
BENCHMARK(FrameOfTheGangsDropOff)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
