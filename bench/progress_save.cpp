// The game writes the player's record when it loses focus, which on a phone is the last moment before the app
// may be stopped: the whole save, from the focus callback to the renamed file, should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/BareWrite.h"
#include "bench/support/ScratchFolder.h"
#include "bench/support/SideBySide.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/JsonWriter.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"

namespace {

struct PlayState : IState {
    void Enter() override {}
    void Exit() override {}
};

}  // namespace

REGISTER_INJECTION(PlayState, void)

namespace {

// A record late in the game: every region, quest, mission and kind of recruit has its entry.
void FillToTheEnd(PlayerProgress& p) {
    p.CurrentLevelNumber = 48;
    p.CurrentLevelIndex = 47;
    p.IsIntroPlayed = true;
    p.PlayerPosition = {125.37f, 0.02f, -318.91f};
    p.PlayerRotation = {0.0f, 0.3826834f, 0.0f, 0.9238795f};
    p.CurrentHealth = 73.5f;
    p.Currencies->BillsAmount = 98'765'432'109ull;
    p.Currencies->IntelAmount = 1'234'567ull;
    p.Currencies->GemsAmount = 4'321ull;
    p.Currencies->ExperienceAmount = 77'777'777ull;
    for (std::int32_t i = 0; i < UpgradeIdCount; ++i) {
        for (std::int32_t level = 0; level < 10 + i; ++level) p.PlayerUpgrades->LevelUp(static_cast<UpgradeId>(i));
    }
    for (std::int32_t i = 0; i < QuestIdCount; ++i) {
        auto quest = p.Quests->AddQuestData(static_cast<QuestId>(i));
        quest->State = Quest::State::Finished;
        quest->CurrentStageNumber = 2;
        quest->AddStageCompletedSteps(1, 12.0f, 12.0f);
        quest->AddStageCompletedSteps(2, 7.5f, 12.0f);
    }
    for (std::int32_t i = 1; i < CharacterIdCount; ++i) {
        for (std::int32_t n = 0; n < i; ++n) p.Backpack->AddItem(static_cast<CharacterId>(i));
    }
    for (std::int32_t i = 3; i < ChoiceIdCount; ++i) p.Choices->AvailableChoices.push_back(static_cast<ChoiceId>(i));
    for (std::int32_t i = 1; i < AreaIdCount; ++i) p.Areas->RegisterCapturedArea(static_cast<AreaId>(i));
    p.Areas->IsFirstAreaStarted = true;
    for (std::int32_t i = 0; i < MissionIdCount; ++i) p.Missions->SetMissionCompletedSteps(static_cast<MissionId>(i), i);
    p.CamoSkill->IsUnlocked.SetSilent(true);
    p.CamoSkill->CamouflageTime.SetSilent(4.25f);
    p.CamoSkill->RecoveryTime.SetSilent(12.5f);
    p.CamoSkill->CamoModelIndex = 2;
    p.CamoSkill->RecoveryStartTime = engine::DateTime(2026, 12, 27, 15, 4, 7, 0);
}

// Target: within 1.2x of writing the same bytes bare. The save flushes its folder too, so the second run's
// baseline does as well, which shows what the game's own work costs beyond the disk's.
void BM_SaveOnFocusLoss(benchmark::State& state) {
    const bool syncFolder = state.range(0) != 0;
    ScratchFolder folder;
    engine::DataDirectory::SetOverride(folder.Path());
    engine::SaveStore::ResetDefault();
    engine::World::Reset();

    auto* object = engine::GameObject::Create("Services");
    auto* locator = object->AddComponent<ServicesLocator>();
    auto* machine = object->AddComponent<GameStateMachine>();
    engine::GameObject::Create("SaveLoadManager", &object->GetTransform())->AddComponent<SaveLoadManager>();
    locator->BecomeInstance();
    locator->RegisterServiceBehaviour<ServicesLocator>();
    locator->RegisterService<GameStateMachine>(machine);
    locator->RegisterServiceBehaviour<SaveLoadManager>();
    auto* progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<PlayerProgressManager>());
    for (IService* service : locator->Services()) {
        ServicesInjector::Inject(static_cast<IInjectable*>(service), InjectionMethod::ClassHierarchy);
    }
    locator->LoadAllServicesData();
    FillToTheEnd(progress->PlayerProgress());
    machine->AddState<PlayState>();
    machine->Enter<PlayState>();

    engine::World::Get().RaiseApplicationFocus(false);
    const std::filesystem::path saved = engine::SaveStore::Default().Path();
    const std::string bytes = engine::AtomicFile::Read(saved).value_or("");
    SideBySide compare(state, 1.2);
    for (auto _ : state) {
        ++progress->PlayerProgress().Currencies->BillsAmount;
        compare.Engine([] { engine::World::Get().RaiseApplicationFocus(false); });
        compare.Baseline([&] { BareWrite(folder.Path() / "bare.json", bytes, syncFolder); });
    }
    compare.Report();
    state.counters["file_bytes"] = static_cast<double>(bytes.size());

    engine::World::Reset();
    engine::SaveStore::ResetDefault();
    engine::DataDirectory::SetOverride({});
}
BENCHMARK(BM_SaveOnFocusLoss)
    ->ArgName("baseline_flushes_folder")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What of that save is the game's own work rather than the disk's: the full record as stored text.
void BM_FullRecordToText(benchmark::State& state) {
    PlayerProgress progress(1);
    FillToTheEnd(progress);
    for (auto _ : state) {
        std::string text = engine::ToJson(progress).dump();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FullRecordToText)->Unit(benchmark::kMicrosecond);

}  // namespace
