/*
 * Waits for the player to answer a choice giver and for the popup to close, then raises the
 * completion. A missing giver, or one whose timer is active, completes the mission before any
 * set-up. Otherwise the routine attaches the optional indicator, listens to the popup's OK button
 * and undoes its set-up in two stages, the handler first and the indicator last.
 */
#include "game/GameScripts/Missions/Missions/AcceptChoiceMission.h"

#include "engine/core/Transform.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/ChoicesOutcomeGroup.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/Indicators/IndicatorToChoice.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"

REGISTER_INJECTION(AcceptChoiceMission, Mission)

AcceptChoiceMission::AcceptChoiceMission(MissionConfig& missionConfig)
    : Mission(missionConfig), config(static_cast<AcceptChoiceMissionConfig&>(missionConfig)) {}

void AcceptChoiceMission::Construct(IIndicatorsProvider* indicators, IGameFactory* factory) {
    indicatorsProvider = indicators;
    gameFactory = factory;
}

ChoiceGiverSpawner* AcceptChoiceMission::Spawner() const {
    ::Map* map = gameFactory ? gameFactory->Map() : nullptr;
    return map ? map->GetChoiceGiverSpawner(config.ChoiceGiverSpawnerId) : nullptr;
}

engine::Routine AcceptChoiceMission::MissionProgress() {
    ChoiceGiverSpawner* spawner = Spawner();
    if (!spawner) {
        engine::Log::Error("Choice giver spawner not found.");
        ForceCompleteMission();
        co_return;
    }
    if (spawner->IsTimerActive()) {
        ForceCompleteMission();
        co_return;
    }
    if (config.UseIndicator && indicatorsProvider) {
        // Copied so that the callback holds the number alone and does not reach back into the
        // mission or its config.
        const int spawnerId = config.ChoiceGiverSpawnerId;
        indicator.Attach(*indicatorsProvider, IndicatorId::ToChoice,
                         [spawnerId](IndicatorToChoice& attached) { attached.SetChoiceGiverSpawner(spawnerId); });
    }
    ::UI* root = UIFactory() ? UIFactory()->UI() : nullptr;
    engine::Ref<::ChoicesPopup> popup(root ? root->ChoicesPopup() : nullptr);
    // Cleared before the button is connected: a flag left from an earlier run would end the wait
    // at once.
    ClearCompletionFlag();
    ChoicesOutcomeGroup* outcome = popup ? popup->OutcomeGroup() : nullptr;
    if (HyperCasualButton* ok = outcome ? outcome->OkButton() : nullptr) {
        Listen(ok->OnClickUp.Connect([this] { SetCompletionFlag(); }));
    } else {
        engine::Log::Error("Mission {}: the choices popup has no OK button to wait for.", ToString(config.Id));
    }
    co_await UntilCompletionFlag();
    // The qualified call skips this class's override, which would remove the indicator too.
    Mission::UndoSetUp();  // the handler; the indicator stays while the popup closes
    // Holds the popup by its own reference; a popup that no longer exists counts as closed, so the
    // wait ends.
    auto open = [popup] { return popup && popup->IsOpen(); };
    co_await engine::WaitWhile{open};
    // The virtual call this time: it removes the indicator, and it comes before the completion
    // because a listener may replace the mission.
    UndoSetUp();
    InvokeOnCompleted();
}

// Also reached through Stop at any point of the run, so it must cope with an indicator that was
// never attached.
void AcceptChoiceMission::UndoSetUp() {
    Mission::UndoSetUp();
    indicator.Remove();
}

engine::Transform* AcceptChoiceMission::GetCurrentTarget() {
    ChoiceGiverSpawner* spawner = Spawner();
    return spawner ? &spawner->GetTransform() : nullptr;
}
