// The bot's planning in the booted game's play state, with 100 people around the spy (30 of them on the
// screen) and the first quest's giver in view: the frame's planning, measured apart from the game's frame,
// while the bot recruits, delivers, buys, takes the quest and claims its reward. Its counters give the mean
// planning per frame, the worst frame's, and the path queries a second.
//
// Target: the planning at most 20 us a frame on average, with at most four path queries a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/Bot/GameBot.h"
#include "bench/support/SavedGameBoot.h"
#include "bench/support/ScratchFolder.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/Citizen.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Missions/Core/MissionId.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "tests/TemporaryDataDirectory.h"
#include "tests/game/Infrastructure/IntroPlayed.h"

namespace {

constexpr float FrameTime = 1.0f / 60;

// The booted game with people cloned from the student's template around the spy; false when it did not start.
bool BootWithPeople(int count) {
    if (!BootIntoPlay(900)) return false;
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* factory = locator ? locator->GetService<IGameFactory>() : nullptr;
    Spy* spy = factory ? factory->Spy() : nullptr;
    if (!spy) return false;
    auto* characters = locator->GetService<IConfigsProvider>()->GetConfig<CharactersConfig>();
    auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(
        characters->GetConfig(CharacterId::Student).Get()->Template.AssetGUID);
    handle.WaitForCompletion();
    engine::GameObject* student = handle.Result();
    if (!student) return false;
    const engine::Vector3 at = spy->GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        // The first 30 within the view, the rest across Arizona.
        const float angle = static_cast<float>(i) * 2.39996f;
        const float radius = i < 30 ? 3.0f + 0.15f * static_cast<float>(i) : 10.0f + 0.15f * static_cast<float>(i);
        engine::GameObject* clone = engine::Instantiate(*student);
        clone->SetActive(false);
        ServicesInjector::Inject(clone, InjectionMethod::ObjectHierarchy);
        clone->GetTransform().SetPosition(at + engine::Vector3(std::cos(angle) * radius, 0, std::sin(angle) * radius));
        clone->SetActive(true);
    }
    return true;
}

}  // namespace

static void BotPlanningPerFrame(benchmark::State& state) {
    TemporaryDataDirectory data;
    // Past the opening's tutorials: the chain stands at the first quest, whose giver calls beside the spy.
    SaveRecordWithIntroPlayed(static_cast<int>(MissionId::Quest1Accept));
    ScratchFolder out;
    if (!BootWithPeople(100)) {
        state.SkipWithError("the game did not reach its play state with the spy");
        return;
    }
    GameBot bot(engine::InputSystem::Get().Injector(), 1, out.Path());
    double planning = 0, worst = 0;
    long frames = 0;
    for (auto _ : state) {
        const int next = static_cast<int>(engine::Time::FrameCount()) + 1;
        const auto start = std::chrono::steady_clock::now();
        bot.BeforeFrame(next);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        planning += seconds;
        worst = std::max(worst, seconds);
        ++frames;
        state.PauseTiming();
        engine::World::Get().Frame(FrameTime);
        state.ResumeTiming();
    }
    const nlohmann::json report = bot.Report();
    // A bot that stopped plans nothing: its figures would not be play's.
    if (bot.Failed()) {
        static std::string reason;  // the message outlives the run
        reason = "the bot's run failed: " + report["failure"].get<std::string>();
        state.SkipWithError(reason.c_str());
        engine::World::Reset();
        return;
    }
    state.counters["planning us"] = planning / static_cast<double>(frames) * 1e6;
    state.counters["worst us"] = worst * 1e6;
    state.counters["paths per s"] =
        report["pathQueries"].get<double>() / std::max(1.0 / 60, static_cast<double>(frames) * FrameTime);
    engine::World::Reset();
}
BENCHMARK(BotPlanningPerFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
