/*
 * Fills the arrest progress towards 1 while somebody is arresting and drains it to 0 once the last
 * arrester lets go. Arresting and Recovering share one routine slot and each goes on from the
 * progress it finds. Camouflage keeps an arrest from starting, and when it ends the arrest starts
 * if arresters are still listed. Hold blocks both directions until ClearArrestProgress lifts it
 * and resets the bar.
 */
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"

#include <algorithm>
#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/GuardConfig.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/IArrester.h"
#include "game/GameScripts/Characters/Core/ProgressAnimation.h"
#include "game/GameScripts/Characters/Core/Player.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"
#include "game/GameScripts/Characters/Views/ArrestView.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"

ENGINE_REGISTER_TYPE(CharacterArrestMaker, "CharacterArrestMaker", "Behaviour")
REGISTER_INJECTION(CharacterArrestMaker, void)

void CharacterArrestMaker::Construct(IConfigsProvider* configs, PlayerUpgradesHelper* helper) {
    charactersConfig = RequireService(configs).GetConfig<CharactersConfig>();
    upgradesHelper = helper;
}

void CharacterArrestMaker::Initialize() {
    Player* player = GetComponentInChildren<Player>(true);
    // Without a player there is no camouflage module, and IsCamouflaged then answers false.
    camouflage = player ? player->Camouflage() : nullptr;
    // Initialize may come after the module was enabled; listening again is harmless.
    if (IsActiveAndEnabled()) ListenToCamouflage();
}

void CharacterArrestMaker::ListenToCamouflage() {
    // Dropping the old connection first leaves at most one, however often this is called.
    camouflageFinished = {};
    CharacterCamouflage* module = camouflage.Get();
    if (!module) return;
    engine::Ref<CharacterArrestMaker> self(this);
    camouflageFinished = module->OnCamouflageFinished.Connect([self] {
        // Arresters that came during the camouflage were listed but started nothing, so the arrest
        // has to begin here.
        if (self && !self->arresters.empty()) self->StartArresting();
    });
}

void CharacterArrestMaker::OnEnable() { ListenToCamouflage(); }

void CharacterArrestMaker::OnDisable() { camouflageFinished = {}; }

bool CharacterArrestMaker::IsCamouflaged() const {
    const CharacterCamouflage* module = camouflage.Get();
    return module && module->IsCamouflaged();
}

void CharacterArrestMaker::StartArrestingBy(IArrester& arrester) {
    // Dead references go first; otherwise one of them would make the size 2 and a new, sole
    // arrester would not start the arrest.
    std::erase_if(arresters, [](const engine::Ref<IArrester>& a) { return !a; });
    if (std::any_of(arresters.begin(), arresters.end(), [&](const auto& a) { return a.Get() == &arrester; })) return;
    arresters.emplace_back(&arrester);
    // Further arresters join the list without restarting the running arrest or changing its time.
    if (arresters.size() == 1) StartArresting();
}

void CharacterArrestMaker::StopArrestingBy(IArrester& arrester) {
    std::erase_if(arresters, [&](const engine::Ref<IArrester>& a) { return !a || a.Get() == &arrester; });
    // With two arresters the first to leave changes nothing; the bar drains only after the second
    // has gone.
    if (arresters.empty()) StartRecovering();
}

void CharacterArrestMaker::Replace(engine::Routine routine, const char* name) {
    // Both routines write the same progress, so the old one must stop before the new one starts.
    StopRoutine(arresting);
    arresting = StartRoutine(std::move(routine), name);
}

void CharacterArrestMaker::StartArresting() {
    // Not injected (a template cloned without services): nobody arrests it.
    if (IsCamouflaged() || isHeld || !charactersConfig) return;
    Replace(Arresting(), "CharacterArrestMaker::Arresting");
}

void CharacterArrestMaker::StartRecovering() {
    if (isHeld) return;
    Replace(Recovering(), "CharacterArrestMaker::Recovering");
}

void CharacterArrestMaker::Hold() {
    // The progress and the bar stay as they are. Arresters may still come and go in the list, but
    // neither routine starts while the flag is set.
    isHeld = true;
    StopRoutine(arresting);
    arresting = {};
}

void CharacterArrestMaker::ClearArrestProgress() {
    // Stopped before the reset, since a routine still running would write its own value over the 0
    // on its next frame.
    StopRoutine(arresting);
    arresting = {};
    isHeld = false;
    if (ArrestView* view = arrestView.Get()) view->HideNow();
    SetProgress(0);
}

float CharacterArrestMaker::ArrestTime() {
    std::erase_if(arresters, [](const engine::Ref<IArrester>& a) { return !a; });
    // The arrester listed first sets the time, even when others have joined. An empty list gives
    // null and ends in the same error as an arrester that is no Character.
    auto* arrester = arresters.empty() ? nullptr : dynamic_cast<Character*>(arresters.front().Get());
    if (!arrester) {
        throw engine::InvalidCastException("CharacterArrestMaker on '" + Name() + "': the arrester is no character.");
    }
    if (!charactersConfig) {
        throw engine::NullReferenceException("CharacterArrestMaker on '" + Name() + "': it was never injected.");
    }
    GuardConfig* config = charactersConfig->GetConfig<GuardConfig>(arrester->Id());
    if (!config) {
        throw engine::NullReferenceException("CharacterArrestMaker on '" + Name() + "': " + ToString(arrester->Id()) +
                                             " has no guard config.");
    }
    const float duration = config->ArrestingDuration;
    const float resistance = RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::DisguiseStrength);
    // The upgrade adds seconds and is no factor: an ArrestingDuration of 3 with a resistance of
    // 1.5 gives 4.5.
    const float time = duration + resistance;
    engine::Log::Info("Time to arrest {0} is {1} sec (arrestingDuration: {2}, arrestingResistance: {3})", Name(), time,
                      duration, resistance);
    return time;
}

engine::Routine CharacterArrestMaker::Arresting() {
    OnArrestingStarted.Raise();
    if (ArrestView* view = arrestView.Get()) view->Show();
    const float time = ArrestTime();
    // The whole time goes to whatever is left of the bar: from 0.5 with a time of 4 it gains 0.125
    // a second.
    co_await AnimateProgress(arrestProgressNormalized, 1, time, [this](float p) { SetProgress(p); });
    OnArrested.Raise();
}

engine::Routine CharacterArrestMaker::Recovering() {
    if (ArrestView* view = arrestView.Get()) view->Show();
    const float full = charactersConfig ? charactersConfig->ArrestingDefaultRecoveryDuration : 0;
    // The time shrinks with the progress, so the bar drains at a steady rate: 0.25 with a full
    // time of 4 takes 1 second. At 0 it ends at once and still raises OnRecovered.
    co_await AnimateProgress(arrestProgressNormalized, 0, arrestProgressNormalized * full,
                             [this](float p) { SetProgress(p); });
    if (ArrestView* view = arrestView.Get()) view->Hide();
    OnRecovered.Raise();
    arresting = {};
}

void CharacterArrestMaker::SetProgress(float value) {
    // Both routines and the reset write through here, which keeps the bar in step with the value.
    arrestProgressNormalized = engine::Math::Clamp01(value);
    if (ArrestView* view = arrestView.Get()) view->UpdateProgress(arrestProgressNormalized);
}

void CharacterArrestMaker::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "arrestView", arrestView);
}

// Nothing is drawn yet; a new view gets the progress at the next SetProgress.
void CharacterArrestMaker::SetView(ArrestView* value) { arrestView = value; }
