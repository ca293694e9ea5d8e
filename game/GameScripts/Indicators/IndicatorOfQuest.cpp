/*
 * Keeps an indicator in step with one quest. SetQuest connects to the quest's two events and then
 * calls UpdateTarget itself, so the present state shows without waiting for an event. Each kind's
 * UpdateTarget either refreshes the target and pulse or ends in RemoveSelf.
 */
#include "game/GameScripts/Indicators/IndicatorOfQuest.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"

void IndicatorOfQuest::SetQuest(Quest* value) {
    // Disconnected before the null test, so SetQuest(nullptr) also ends the following; the last
    // target stays set.
    stageProgressChanged.Disconnect();
    stateChanged.Disconnect();
    quest = value;
    if (!quest) return;
    stageProgressChanged = quest->Data().OnStageProgressChanged.Connect([this](std::int32_t, float) { UpdateTarget(); });
    stateChanged = quest->OnStateChanged.Connect([this] { UpdateTarget(); });
    UpdateTarget();
}

void IndicatorOfQuest::OnDestroy() {
    stageProgressChanged.Disconnect();
    stateChanged.Disconnect();
    Indicator::OnDestroy();
}

// Needs a quest; both UpdateTarget methods test for one first.
void IndicatorOfQuest::TargetQuest() {
    float radius = 0;
    SetTarget(quest->GetCurrentTarget(radius));
    SetTargetRadius(radius);
}

void IndicatorOfQuest::RemoveSelf() {
    // Disconnecting first keeps further quest events from reaching an indicator that is being
    // removed.
    stageProgressChanged.Disconnect();
    stateChanged.Disconnect();
    if (indicatorsProvider) indicatorsProvider->DestroyAndRemoveIndicatorFromPlayer(this);
}

void IndicatorQuest::UpdateTarget() {
    if (!quest) return;
    // A quest without saved data is still pointed at, but its state then decides neither removal
    // nor pulse.
    const bool saved = !quest->Data().IsNull();
    const Quest::State state = quest->Data().GetState();
    if (saved && state == Quest::State::Finished) {
        RemoveSelf();
        return;
    }
    TargetQuest();
    if (!saved) return;
    if (state == Quest::State::Completed) TryStartAttractAnimation();
    else if (state == Quest::State::Accepted) TryStopAttractAnimation();
}

void IndicatorToQuest::UpdateTarget() {
    if (!quest) return;
    if (quest->Data().IsNull() || quest->Data().GetState() != Quest::State::Available) {
        RemoveSelf();
        return;
    }
    TargetQuest();
    TryStartAttractAnimation();
}

REGISTER_INJECTION(IndicatorOfQuest, void)
ENGINE_REGISTER_TYPE(IndicatorOfQuest, "IndicatorOfQuest", "Indicator")
ENGINE_REGISTER_TYPE(IndicatorQuest, "IndicatorQuest", "IndicatorOfQuest")
ENGINE_REGISTER_TYPE(IndicatorToQuest, "IndicatorToQuest", "IndicatorOfQuest")
