/*
 * Switches a choice giver between two states: the character present, or a timer group shown while
 * it is away. Initialize picks the state from the timer, StartCountdown sends the giver away, and
 * the timer's finished event brings it back and raises OnReady. That event is heard just while the
 * component is enabled. A run summary section at the end reports the saved pool and the time left
 * for each giver.
 */
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerRealtime.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Choices/ChoiceConfig.h"
#include "game/GameScripts/Choices/QuestGiverViewChoices.h"
#include "game/GameScripts/Effects/EffectsId.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/EffectsServices/EffectPlayback.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Utilities/Extensions/DateTimeExtensions.h"

// 0 stands for a giver without a timer, as the id is the timer's own.
int ChoiceGiverSpawner::Id() const { return timer ? timer->Id() : 0; }

bool ChoiceGiverSpawner::IsTimerActive() const { return timer && timer->IsActive(); }

bool ChoiceGiverSpawner::IsCharacterShown() const { return character && character->GetGameObject().ActiveSelf(); }

void ChoiceGiverSpawner::OnEnable() {
    if (!timer) {
        engine::Log::Error("The choice giver '{}' has no timer.", Name());
        return;
    }
    engine::Ref<ChoiceGiverSpawner> self(this);
    onTimerFinished = timer->OnFinished().Connect([self] {
        if (!self) return;
        // The character is shown before OnReady is raised, so listeners already find it active.
        self->ShowCharacter();
        self->OnReady.Raise();
    });
}

// A countdown that ends while disabled is not heard; calling Initialize afterwards restores the
// right state from the timer.
void ChoiceGiverSpawner::OnDisable() { onTimerFinished.Disconnect(); }

void ChoiceGiverSpawner::Initialize() {
    if (IsTimerActive()) ShowTime();
    else ShowCharacter();
}

void ChoiceGiverSpawner::PlaySmoke() const {
    // Both state changes play smoke, at half a unit above the character's position; a giver
    // without a character plays none.
    if (!character) return;
    PlayEffectAt(effectsFactory.Get(), EffectsId::Smoke, *character, engine::Vector3(0, 0.5f, 0),
                 "The choice giver's smoke");
}

void ChoiceGiverSpawner::ShowTime() {
    // Character and timer group are switched as a pair and tested separately, so a giver lacking
    // one still switches the other.
    if (character) character->GetGameObject().SetActive(false);
    if (timeGroup) timeGroup->GetGameObject().SetActive(true);
    PlaySmoke();
}

void ChoiceGiverSpawner::ShowCharacter() {
    if (character) character->GetGameObject().SetActive(true);
    if (timeGroup) timeGroup->GetGameObject().SetActive(false);
    PlaySmoke();
}

void ChoiceGiverSpawner::StartCountdown() {
    QuestGiverViewChoices* view = questGiverViewChoices.Get();
    if (!timer || !view) {
        // Names the missing part: "view" if the timer exists, otherwise "timer", even when both
        // are missing.
        engine::Log::Error("The choice giver '{}' has no {} to count down with.", Name(), timer ? "view" : "timer");
        return;
    }
    // The countdown length comes from the answered entry, so one is set up first if the view has
    // none yet.
    if (!view->Config()) view->InitializeChoiceConfig();
    const ChoiceConfig* answered = view->Config();
    // Read before the view is initialised again, because afterwards its config may be a different
    // entry. A countdown of 15 minutes gives 900 seconds; with no entry the countdown is 0.
    const float seconds = answered ? DateTimeExtensions::FromMinutesToSeconds(answered->Countdown) : 0.0f;
    // Prepares the next event now, so it is ready when the giver returns.
    view->InitializeChoiceConfig();
    ShowTime();
    // Raised once the giver is hidden but before the timer starts, so a listener must not expect a
    // running countdown yet.
    OnCountdownStarted.Raise();
    // Last, so that a countdown of no time brings the giver back after it was seen to go.
    timer->StartCountdownSeconds(seconds);
}

void ChoiceGiverSpawner::VisitFields(engine::FieldVisitor& v) {
    // The effects factory is not among the fields, and the smoke needs it separately from this
    // data.
    Behaviour::VisitFields(v);
    engine::Field(v, "timer", timer);
    engine::Field(v, "questGiverViewChoices", questGiverViewChoices);
    engine::Field(v, "character", character);
    engine::Field(v, "timeGroup", timeGroup);
    engine::Field(v, "timeText", timeText);
}

// The saved pool and each giver's seconds until it is back (0: present).
REGISTER_RUN_SUMMARY_SECTION("choices", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* progress = locator ? locator->GetService<IPlayerProgressManager>() : nullptr;
    // The section becomes JSON null when there is no progress service, which differs from an empty
    // pool.
    if (!progress) return nullptr;
    nlohmann::json pool = nlohmann::json::array();
    if (const auto& choices = progress->PlayerProgress().Choices) {
        for (ChoiceId id : choices->AvailableChoices) pool.push_back(ToString(id));
    }
    nlohmann::json givers = nlohmann::json::object();
    for (ChoiceGiverSpawner* giver : engine::GameObject::FindObjectsOfType<ChoiceGiverSpawner>(true)) {
        auto* timer = giver->GetComponent<TimerRealtime>();
        // Entries are keyed by the giver's id as text, so ids must be unique for each giver to
        // keep its own entry.
        givers[std::to_string(giver->Id())] = timer ? timer->CurrentRemainingTimeSeconds() : 0.0f;
    }
    return {{"pool", pool}, {"giversSecondsLeft", givers}};
});

REGISTER_INJECTION(ChoiceGiverSpawner, void)
ENGINE_REGISTER_TYPE(ChoiceGiverSpawner, "ChoiceGiverSpawner", "Behaviour")
