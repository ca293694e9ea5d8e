/*
 * Each MissionProgress here fetches the mission's quest and first checks whether the saved state
 * already satisfies the mission, which then force-completes without any set-up. Otherwise it
 * connects to the quest's signals and suspends. The accept and reward missions count one step from
 * a state handler and wait for the completion flag, while the progress mission tests the saved
 * state itself and keeps the mission bar filled meanwhile. All three undo their set-up before
 * InvokeOnCompleted, so nothing of a finished mission still listens when its completion is
 * announced.
 */
#include "game/GameScripts/Missions/Missions/QuestMissions.h"

#include <cmath>

#include "engine/routines/WaitUntil.h"
#include "game/GameScripts/Indicators/IndicatorOfQuest.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Missions/MissionsView.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/GameObject.h"

REGISTER_INJECTION(QuestMission, Mission)
REGISTER_INJECTION(AcceptQuestMission, QuestMission)
REGISTER_INJECTION(CollectQuestRewardMission, QuestMission)
REGISTER_INJECTION(QuestProgressMission, QuestMission)

using State = Quest::State;

namespace {

// The start checks and the handlers read the state through this one function, so both judge by the
// quest's saved data.
State SavedState(const Quest& quest) { return quest.Data().GetState(); }

}  // namespace

Quest* QuestMission::TakeQuest() const { return RequireService(questsManager).GetQuest(questId); }

// Tests the service pointer itself instead of using RequireService, so a missing service or quest
// simply gives no target.
engine::Transform* QuestMission::GetCurrentTarget() {
    Quest* quest = questsManager ? questsManager->GetQuest(questId) : nullptr;
    // The quest's call needs a radius variable; its value is not used here.
    float radius = 0;
    return quest ? quest->GetCurrentTarget(radius) : nullptr;
}

engine::Routine QuestMission::WhileQuestWindowsOpen() {
    ::UI* root = UIFactory() ? UIFactory()->UI() : nullptr;
    // The coroutine is suspended across frames, and a window may be destroyed meanwhile. The
    // handles are therefore tested again on each check, and a window that is gone counts as
    // closed. With no UI root both are empty and the wait has nothing to hold it.
    engine::Ref<::QuestTargetWindow> window(root ? root->QuestTargetWindow() : nullptr);
    engine::Ref<::QuestPopup> popup(root ? root->QuestPopup() : nullptr);
    auto open = [window, popup] { return (window && window->IsOpen()) || (popup && popup->IsOpen()); };
    co_await engine::WaitWhile{open};
}

// The base is constructed before the config member is bound, so the cast is written out twice.
// Nothing checks it at run time: the caller must pass a config of exactly this mission's kind.
AcceptQuestMission::AcceptQuestMission(MissionConfig& missionConfig)
    : QuestMission(missionConfig, static_cast<AcceptQuestMissionConfig&>(missionConfig).QuestId),
      config(static_cast<AcceptQuestMissionConfig&>(missionConfig)) {}

void AcceptQuestMission::Construct(IIndicatorsProvider* indicators, ITutorialsManager* tutorials) {
    indicatorsProvider = indicators;
    tutorialsManager = tutorials;
}

engine::Routine AcceptQuestMission::MissionProgress() {
    Quest* quest = TakeQuest();
    // The routine ends here without InvokeOnCompleted, so a mission with an unknown quest is not
    // announced as completed.
    if (!quest) co_return;
    const State state = SavedState(*quest);
    // Completed and Finished count as well, because a quest already past acceptance would not
    // change to Accepted again and the wait below would not end.
    if (state == State::Accepted || state == State::Completed || state == State::Finished) {
        ForceCompleteMission();
        co_return;
    }
    if (config.UseIndicator && indicatorsProvider) {
        indicator.Attach(*indicatorsProvider, IndicatorId::ToQuest,
                         [quest](IndicatorToQuest& attached) { attached.SetQuest(quest); });
    }
    if (config.Tutorial == AcceptQuestMissionConfig::TutorialType::Forced) {
        RequireService(tutorialsManager).StartMissionClickTutorial();
    }
    // Cleared before the handler is connected, so a flag left set cannot end the wait at once and
    // a step counted by the handler is not wiped.
    ClearCompletionFlag();
    Listen(quest->OnStateChanged.Connect([this, quest] {
        // The signal reports every change of state; only the one to Accepted is a step.
        if (SavedState(*quest) == State::Accepted) CountSteps(1);
    }));
    co_await UntilCompletionFlag();
    Mission::UndoSetUp();  // the handler; the indicator stays until the windows close
    co_await WhileQuestWindowsOpen();
    // This call goes to the override, which runs the base part a second time and then removes the
    // indicator. Mission::UndoSetUp therefore has to bear being called twice.
    UndoSetUp();
    InvokeOnCompleted();
}

void AcceptQuestMission::UndoSetUp() {
    Mission::UndoSetUp();
    indicator.Remove();  // it may have removed itself at the acceptance
}

CollectQuestRewardMission::CollectQuestRewardMission(MissionConfig& missionConfig)
    : QuestMission(missionConfig, static_cast<CollectQuestRewardMissionConfig&>(missionConfig).QuestId),
      config(static_cast<CollectQuestRewardMissionConfig&>(missionConfig)) {}

engine::Routine CollectQuestRewardMission::MissionProgress() {
    Quest* quest = TakeQuest();
    if (!quest) co_return;
    if (SavedState(*quest) == State::Finished) {
        ForceCompleteMission();
        co_return;
    }
    ClearCompletionFlag();
    Listen(quest->OnStateChanged.Connect([this, quest] {
        if (SavedState(*quest) == State::Finished) CountSteps(1);
    }));
    co_await UntilCompletionFlag();
    // Undone before the windows are waited for, so a state change while they are still open counts
    // no further step.
    UndoSetUp();
    co_await WhileQuestWindowsOpen();
    InvokeOnCompleted();
}

QuestProgressMission::QuestProgressMission(MissionConfig& missionConfig)
    : QuestMission(missionConfig, static_cast<QuestProgressMissionConfig&>(missionConfig).QuestId),
      config(static_cast<QuestProgressMissionConfig&>(missionConfig)) {}

void QuestProgressMission::FillMissionsView(Quest& quest) {
    ::UI* root = UIFactory() ? UIFactory()->UI() : nullptr;
    ::HUD* hud = root ? root->HUD() : nullptr;
    engine::RectTransform* place = hud ? hud->MissionsView() : nullptr;
    // The view is looked up on each call, so no pointer to it is kept between signals.
    MissionsView* view = place ? place->GetGameObject().GetComponent<MissionsView>() : nullptr;
    const std::int32_t number = quest.Data().CurrentStageNumber();
    // No saved entry yet: stage 0 names no stage, and the bar keeps what it shows.
    if (!view || number < 1 || number > static_cast<std::int32_t>(quest.Config().Stages.size())) return;
    const QuestConfig::Stage& stage = quest.Config().GetStageByNumber(number);
    // Stage numbers start at 1: with three stages, 1 to 3 pass the check above and 4 does not.
    // Fractions are cut, not rounded, so 2.9 steps of 5.0 show as 2 of 5.
    view->Initialize(stage.Icon.Get(), stage.LongDescription,
                     static_cast<std::int32_t>(std::trunc(quest.Data().GetCurrentStageCompletedSteps())),
                     static_cast<std::int32_t>(std::trunc(stage.TargetStepsCount)));
}

engine::Routine QuestProgressMission::MissionProgress() {
    Quest* quest = TakeQuest();
    if (!quest) co_return;
    if (SavedState(*quest) == State::Completed || SavedState(*quest) == State::Finished) {
        ForceCompleteMission();
        co_return;
    }
    // The signals report only later changes, so the bar is filled once by hand for the current
    // stage.
    FillMissionsView(*quest);
    Listen(quest->Data().OnStageProgressChanged.Connect([this, quest](std::int32_t, float) { FillMissionsView(*quest); }));
    Listen(quest->OnStateChanged.Connect([this, quest] { FillMissionsView(*quest); }));
    // Finished too: a reward claimed in the same frame must not leave the mission waiting.
    auto completed = [quest] { return SavedState(*quest) == State::Completed || SavedState(*quest) == State::Finished; };
    // The condition reads the state directly, so this mission neither clears nor awaits the
    // completion flag and counts no steps.
    co_await engine::WaitUntil{completed};
    UndoSetUp();
    InvokeOnCompleted();
}
