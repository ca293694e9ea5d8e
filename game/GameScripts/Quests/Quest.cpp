/*
 * Takes one quest through its states, giving each a routine on the routine runner and, until the
 * quest is finished, a look on the giver's view. Construct and then Initialize come first;
 * StartCurrentState then resumes from the saved state, and later changes go through StartState.
 * The state, stage and steps are not kept in the quest: QuestDataNullable looks them up in the
 * player's record by id on each call. Showing the target is a second routine with its own handle,
 * so it can run beside the state's routine and be stopped without touching it.
 */
#include "game/GameScripts/Quests/Quest.h"

#include <iterator>
#include <utility>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/WaitUntil.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Quests/IQuestGiver.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/Levels/Map.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Effects/EffectsId.h"
#include "game/GameScripts/Services/EffectsServices/EffectPlayback.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Indicators/IndicatorOfQuest.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/Quests/QuestsPreview.h"
#include "game/GameScripts/Quests/QuestsPreviewDropdownGroup.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

REGISTER_INJECTION(Quest, void)

engine::Event<Quest::State> Quest::OnStateChangedStatic;

std::string ToString(Quest::State state) {
    switch (state) {
        case Quest::State::Locked: return "Locked";
        case Quest::State::Available: return "Available";
        case Quest::State::Accepted: return "Accepted";
        case Quest::State::Completed: return "Completed";
        case Quest::State::Finished: return "Finished";
    }
    // A number outside the enumeration gets here, which lets StartState name an unknown state in
    // its error.
    return std::to_string(static_cast<std::int32_t>(state));
}

namespace {

using QuestData = PlayerProgress::QuestsData::QuestData;

// Gives null alike for no manager, no quests in the record and no entry for the id, so readers
// need a single check. The pointer is borrowed from the record; callers look it up again rather
// than keep it.
QuestData* FindEntry(IPlayerProgressManager* progress, QuestId id) {
    if (!progress) return nullptr;
    const auto& quests = progress->PlayerProgress().Quests;
    return quests ? quests->GetQuestData(id).get() : nullptr;
}

// The writing counterpart of FindEntry: it creates the quests' container and the entry when they
// are missing. Call it only when there is something to save, since the call alone makes the quest
// non-null.
QuestData& RequireEntry(IPlayerProgressManager* progress, QuestId id) {
    if (QuestData* found = FindEntry(progress, id)) return *found;
    auto& quests = RequireService(progress).PlayerProgress().Quests;
    if (!quests) quests = std::make_shared<PlayerProgress::QuestsData>();
    return *quests->AddQuestData(id);
}

}  // namespace

// --- the saved entry ---------------------------------------------------------------------------------------

bool Quest::QuestDataNullable::IsNull() const { return !FindEntry(quest.playerProgressManager, Id()); }

QuestId Quest::QuestDataNullable::Id() const { return quest.config.Id; }

Quest::State Quest::QuestDataNullable::GetState() const {
    const QuestData* entry = FindEntry(quest.playerProgressManager, Id());
    // A quest without an entry reads as Locked, with stage 0 and no steps, so a fresh record needs
    // no entries in advance.
    return entry ? entry->State : State::Locked;
}

void Quest::QuestDataNullable::SetState(State value) {
    // No entry already means Locked, so writing that would only add an empty entry. A quest that
    // has one can still be set back to Locked.
    if (value == State::Locked && IsNull()) return;
    RequireEntry(quest.playerProgressManager, Id()).State = value;
}

std::int32_t Quest::QuestDataNullable::CurrentStageNumber() const {
    const QuestData* entry = FindEntry(quest.playerProgressManager, Id());
    return entry ? entry->CurrentStageNumber : 0;
}

void Quest::QuestDataNullable::SetCurrentStageNumber(std::int32_t value) {
    // Without an entry, stage 1 is not worth creating one for; the call then saves nothing and
    // raises no event, and CurrentStageNumber goes on returning 0.
    if (value == 1 && IsNull()) return;
    QuestData& entry = RequireEntry(quest.playerProgressManager, Id());
    entry.CurrentStageNumber = value;
    OnStageProgressChanged.Raise(value, entry.GetStageCompletedSteps(value));
}

float Quest::QuestDataNullable::GetStageCompletedSteps(std::int32_t stage) const {
    const QuestData* entry = FindEntry(quest.playerProgressManager, Id());
    return entry ? entry->GetStageCompletedSteps(stage) : 0.0f;
}

float Quest::QuestDataNullable::GetCurrentStageCompletedSteps() const {
    const QuestData* entry = FindEntry(quest.playerProgressManager, Id());
    return entry ? entry->GetStageCompletedSteps(entry->CurrentStageNumber) : 0.0f;
}

// True for a change that would only create an entry: 0 steps in stage 1 of a quest without one.
// One step in stage 1, or 0 steps in stage 2, is carried out and creates the entry.
bool Quest::QuestDataNullable::IsNoOp(std::int32_t stage, float steps) const {
    return steps == 0 && stage <= 1 && IsNull();
}

float Quest::QuestDataNullable::TargetOf(std::int32_t stage) const {
    return quest.config.GetStageByNumber(stage).TargetStepsCount;
}

void Quest::QuestDataNullable::AddStageCompletedSteps(std::int32_t stage, float steps) {
    if (IsNoOp(stage, steps)) return;
    const float target = TargetOf(stage);
    QuestData& entry = RequireEntry(quest.playerProgressManager, Id());
    entry.AddStageCompletedSteps(stage, steps, target);
    // Raised after the change with the total read back from the entry, not with the steps asked
    // for, so listeners see what was really saved.
    OnStageProgressChanged.Raise(stage, entry.GetStageCompletedSteps(stage));
}

void Quest::QuestDataNullable::RemoveStageCompletedSteps(std::int32_t stage, float steps) {
    if (IsNoOp(stage, steps)) return;
    QuestData& entry = RequireEntry(quest.playerProgressManager, Id());
    entry.RemoveStageCompletedSteps(stage, steps);
    OnStageProgressChanged.Raise(stage, entry.GetStageCompletedSteps(stage));
}

void Quest::QuestDataNullable::TryCreateNewQuestData() { (void)RequireEntry(quest.playerProgressManager, Id()); }

// --- the quest ---------------------------------------------------------------------------------------------

Quest::Quest(QuestConfig& questConfig) : config(questConfig) {}

// Both routines work on this quest, so neither may be left on the runner once it is gone.
Quest::~Quest() {
    StopState();
    StopTargetRoutine();
}

void Quest::Construct(IPlayerProgressManager* progressManager, engine::Ref<IRoutineRunner> runner,
                      engine::Ref<IUIFactory> ui, engine::Ref<ICurrencyManager> currencies,
                      engine::Ref<IEffectsFactory> effects, IIndicatorsProvider* indicators, IQuestsManager* quests,
                      ICameraManager* cameras, engine::Ref<IPlayerController> control,
                      engine::Ref<IInputController> input, ITutorialsManager* tutorials) {
    playerProgressManager = progressManager;
    routineRunner = runner;
    uiFactory = ui;
    currencyManager = currencies;
    effectsFactory = effects;
    indicatorsProvider = indicators;
    questsManager = quests;
    cameraManager = cameras;
    playerController = control;
    inputController = input;
    tutorialsManager = tutorials;
}

void Quest::Initialize() {
    // The accessor must exist before a state is started or read. This is not done in the
    // constructor because CityMap is virtual and would not reach the derived class from there, and
    // because it may need injected services.
    data = std::make_unique<QuestDataNullable>(*this);
    ::Map* city = CityMap();
    questGiverView = city ? city->GetQuestGiverView(config.Id) : nullptr;
    if (!questGiverView) {
        engine::Log::Error("Quest '{0}': the city has no giver view of {1}; the quest runs without one.", config.Title,
                           ToString(config.Id));
    }
}

void Quest::StartCurrentState() { StartState(Data().GetState()); }

void Quest::StartState(State state) {
    // The old routine goes first, so two states never progress side by side. When a routine calls
    // StartState itself, this stops the caller, which is why such a call is the routine's last
    // step.
    StopState();
    switch (state) {
        case State::Locked:
        case State::Available:
            ShowOnGiverView(state);
            break;
        case State::Accepted:
        case State::Completed:
            ShowOnGiverView(state);
            TryAddQuestPreviewItem();
            break;
        case State::Finished:
            // The view is cleared and the list item removed before the giver hides. Each of these
            // steps copes with a missing view, list or giver, so the quest can finish without
            // them.
            if (questGiverView) questGiverView->HideAll();
            TryRemoveQuestPreviewItem();
            HideQuestGiver();
            break;
        default:
            engine::Log::Error("Quest.StartState: no {0} found.", ToString(state));
            return;
    }
    engine::Routine routine = [&] {
        switch (state) {
            case State::Locked: return LockStateProgress();
            case State::Available: return AvailableStateProgress();
            case State::Accepted: return AcceptedStateProgress();
            case State::Completed: return CompletedStateProgress();
            case State::Finished: return FinishedStateProgress();
        }
        // No state gets here, since the switch above has already returned for an unknown one; the
        // line gives the lambda a result on every path.
        return FinishedStateProgress();
    }();
    // Saved and announced before the runner receives the routine, so whatever the runner executes
    // already reads the new state from the record.
    SetState(state);
    StartRoutineOnRunner(progress, std::move(routine));
    // Tried at every change of state, because the config may make the indicator due only in a
    // later one.
    TryCreateIndicator();
}

void Quest::TryCreateIndicator() {
    // One indicator per quest: nothing is asked for while one exists or is on its way. A quest
    // without an entry is still locked and needs none.
    if (questIndicator || indicatorRequested || Data().IsNull()) return;
    const State state = Data().GetState();
    if (state == State::Locked || state == State::Finished) return;
    using When = QuestConfig::IndicatorAvailability;
    const When when = config.QuestIndicatorAvailability;
    // A quest set to WhenQuestAccepted gets its indicator in Accepted and also in Completed, so
    // one resumed from the record in Completed does not miss it. WhenQuestAvailable covers all
    // three states left at this point.
    const bool due = (when == When::WhenQuestAvailable) ||
                     (when == When::WhenQuestAccepted && state != State::Available) ||
                     (when == When::WhenQuestCompleted && state == State::Completed);
    if (!due || !indicatorsProvider) return;
    // One request at a time: the clone is handed over a frame or more later.
    indicatorRequested = true;
    // Expires together with the quest. The callback must test it before touching any member,
    // because the quest may be destroyed while the request is pending.
    std::weak_ptr<bool> alive = lifetime;
    IIndicatorsProvider* provider = indicatorsProvider;
    provider->AttachIndicatorToPlayer<IndicatorQuest>(IndicatorId::Quest, [this, alive, provider](IndicatorQuest* indicator) {
        if (alive.expired()) {
            // Nobody is left to own the indicator, so it is handed straight back. The provider is
            // captured separately because this may no longer be used here.
            provider->DestroyAndRemoveIndicatorFromPlayer(indicator);
            return;
        }
        // Cleared even when no indicator came, so that the next change of state can ask again.
        indicatorRequested = false;
        questIndicator = indicator;
        if (indicator) indicator->SetQuest(this);
    });
}

void Quest::ShowOnGiverView(State state) {
    using View = ::QuestGiverView;
    struct Look {
        View::MarkType mark;
        View::MarkVisibility visibility;
        View::CanvasType canvas;
    };
    // Indexed by the state's number, so the rows must keep the order of the enumeration. Finished
    // has no row: its index lies past the end and is turned away below, and StartState hides the
    // view for it instead.
    static constexpr Look looks[] = {
        {View::MarkType::Exclamation, View::MarkVisibility::Inactive, View::CanvasType::Locked},  // Locked
        {View::MarkType::Exclamation, View::MarkVisibility::Active, View::CanvasType::Button},    // Available
        {View::MarkType::Question, View::MarkVisibility::Inactive, View::CanvasType::Button},     // Accepted
        {View::MarkType::Question, View::MarkVisibility::Active, View::CanvasType::Button},       // Completed
    };
    const auto index = static_cast<std::size_t>(state);
    if (!questGiverView || index >= std::size(looks)) return;
    questGiverView->SetData(looks[index].mark, looks[index].visibility, looks[index].canvas);
}

void Quest::HideQuestGiver() {
    QuestGiverViewQuest* view = questGiverView.Get();
    IQuestGiver* giver = view ? view->QuestGiver() : nullptr;
    if (!giver) return;
    giver->Hide();
    const engine::Transform* parent = view->GetTransform().Parent();
    // The smoke is placed by the view's parent when it has one, otherwise by the view itself,
    // raised by 0.5. It plays only if there was a giver to hide.
    PlayEffectAt(effectsFactory.Get(), EffectsId::Smoke, parent ? static_cast<const engine::Component&>(*parent) : *view,
                 engine::Vector3(0, 0.5f, 0), "The quest giver's smoke");
}

engine::Transform* Quest::GiverTarget(float& radius) const {
    QuestGiverViewQuest* view = questGiverView.Get();
    if (!view) return nullptr;
    IQuestGiver* giver = view->QuestGiver();
    engine::Renderer* model = giver ? giver->Model() : nullptr;
    // Twice the x extent of the model's bounds: an extent of 0.4 gives a radius of 0.8. Without a
    // giver or a model the radius is 0 and the view is still the target.
    radius = model ? model->GetBounds().extents.x * 2 : 0;
    return &view->GetTransform();
}

// Follows the chain from the UI to the quest list and gives null as soon as a link is missing, so
// a quest can change state before the HUD exists; its list item is then simply not added or
// removed.
QuestsPreview* Quest::HudQuestList() const {
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    HUD* hud = ui ? ui->HUD() : nullptr;
    QuestsPreviewDropdownGroup* dropdown = hud ? hud->QuestsPreviewDropdownGroup() : nullptr;
    return dropdown ? dropdown->QuestsPreview() : nullptr;
}

void Quest::TryAddQuestPreviewItem() {
    if (QuestsPreview* list = HudQuestList()) list->TryAddQuestViewItem(*this);
}

void Quest::TryRemoveQuestPreviewItem() {
    if (QuestsPreview* list = HudQuestList()) list->RemoveQuestViewItem(*this);
}

void Quest::StopState() {
    if (progress && routineRunner) routineRunner->StopRoutine(progress);
    // An empty handle marks that no routine runs, so a second stop does nothing.
    progress = {};
}

void Quest::SetState(State state) {
    Data().SetState(state);
    // Both events follow the save, so a listener that reads the quest's state gets the new one.
    // The quest's own listeners hear of it before those of the static event.
    OnStateChanged.Raise();
    OnStateChangedStatic.Raise(state);
}

void Quest::StartRoutineOnRunner(engine::RoutineHandle& handle, engine::Routine routine) {
    handle = RequireService(routineRunner).StartRoutine(std::move(routine));
}

void Quest::LogStateStarted() const {
    engine::Log::Info("<color=yellow>Quest '{0}' <b>{1}</b> State is started.</color>", config.Title,
                      ToString(Data().GetState()));
}

engine::Routine Quest::LockStateProgress() {
    LogStateStarted();
    if (config.QuestAvailability == QuestConfig::Availability::AfterQuest) {
        IPlayerProgressManager* progressManager = playerProgressManager;
        const QuestId previous = config.PreviousQuestId;
        // Watches the saved entry of the previous quest, not the quest object, so it also holds
        // when that quest was finished in an earlier run. A previous quest without an entry counts
        // as unfinished.
        auto previousFinished = [progressManager, previous] {
            const QuestData* entry = FindEntry(progressManager, previous);
            return entry && entry->State == State::Finished;
        };
        co_await engine::WaitUntil(previousFinished);
    }
    StartState(State::Available);
}

// The routine ends at once and the state stays as it is; nothing in it moves the quest on. The
// same goes for the two routines below, and a completed quest leaves its state through GetReward.
engine::Routine Quest::AvailableStateProgress() {
    LogStateStarted();
    co_return;
}

engine::Routine Quest::CompletedStateProgress() {
    LogStateStarted();
    co_return;
}

engine::Routine Quest::FinishedStateProgress() {
    LogStateStarted();
    co_return;
}

engine::Vector3 Quest::RewardOrigin() const {
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    QuestPopup* popup = ui ? ui->QuestPopup() : nullptr;
    engine::Transform* view = popup ? popup->RewardViewTransform() : nullptr;
    // The zero vector stands in when there is no popup or reward view, so a reward can still be
    // claimed with the popup absent.
    return view ? view->Position() : engine::Vector3::Zero;
}

void Quest::GetReward() {
    // Also keeps the reward from being paid twice: the first claim ends in Finished, so a repeated
    // call only logs the warning.
    if (Data().GetState() != State::Completed) {
        engine::Log::Warning("Quest '{0}': its reward is claimed only when completed, not {1}.", config.Title,
                             ToString(Data().GetState()));
        return;
    }
    switch (config.RewardType) {
        case QuestConfig::QuestRewardType::CamoSkillUnlock: {
            auto& camouflage = RequireService(playerProgressManager).PlayerProgress().CamoSkill;
            if (!camouflage) camouflage = std::make_shared<PlayerProgress::CamoSkillData>();
            // The skill is unlocked in the record before its tutorial starts.
            camouflage->IsUnlocked.SetValue(true);
            RequireService(tutorialsManager).StartCamoSkillTutorial();
            break;
        }
        case QuestConfig::QuestRewardType::Price:
            // The origin is read here, while the popup has not yet been hidden by the code below.
            RequireService(currencyManager).ClaimReward(config.Reward, RewardOrigin());
            break;
        case QuestConfig::QuestRewardType::None:
            break;
    }
    if (::UI* ui = uiFactory ? uiFactory->UI() : nullptr) ui->HideQuestPopup();
    StartState(State::Finished);
}

void Quest::ShowTarget() {
    // A quest past Locked can show its own target, and so can one available from the start, even
    // before it has an entry. For the others the code below shows what keeps the quest locked.
    const bool started = !Data().IsNull() && Data().GetState() != State::Locked;
    StopTargetRoutine();
    if (started || config.QuestAvailability == QuestConfig::Availability::FromStart) {
        float radius = 0;
        engine::Transform* target = GetCurrentTarget(radius);
        if (!target) {
            engine::Log::Warning("Quest '{0}' has no target to show.", config.Title);
            return;
        }
        StartRoutineOnRunner(targetShowing, ShowTargetRoutine(target));
        return;
    }
    if (config.QuestAvailability == QuestConfig::Availability::AfterMission) {
        throw engine::NotImplementedException("Quest.ShowLockReasonTarget: AfterMission");
    }
    // A quest waiting for another one points to that quest's giver, aiming at the body's renderer
    // rather than at the view above the head.
    Quest* previous = questsManager ? questsManager->GetQuest(config.PreviousQuestId) : nullptr;
    QuestGiverViewQuest* view = previous ? previous->QuestGiverView() : nullptr;
    IQuestGiver* giver = view ? view->QuestGiver() : nullptr;
    engine::Renderer* model = giver ? giver->Model() : nullptr;
    if (!model) {
        engine::Log::Warning("Quest '{0}': the giver of {1} is not in the city, so nothing is shown.", config.Title,
                             ToString(config.PreviousQuestId));
        return;
    }
    // Uses the same handle as the quest's own target, so only one showing runs at a time.
    StartRoutineOnRunner(targetShowing, ShowTargetRoutine(&model->GetTransform()));
}

void Quest::StopTargetRoutine() {
    if (targetShowing && routineRunner) routineRunner->StopRoutine(targetShowing);
    targetShowing = {};
}

engine::Routine Quest::ShowTargetRoutine(engine::Transform* target) {
    ICameraManager& cameras = RequireService(cameraManager);
    // The camera gets its target before it is selected, so the switch does not start towards the
    // previous target.
    if (VirtualCamera* camera = cameras.GetVirtualCamera(VirtualCameraId::Quest)) camera->SetTarget(target);
    cameras.SelectVirtualCamera(VirtualCameraId::Quest);
    RequireService(playerController).Disable();
    ::UI* ui = RequireService(uiFactory).UI();
    if (ui) {
        ui->HideQuestPopup();
        ui->ShowQuestTargetWindow();
        if (QuestTargetWindow* window = ui->QuestTargetWindow()) {
            if (HyperCasualButton* next = window->NextButton()) {
                // The button is one of two ways out. It ends the showing from outside the routine,
                // which is still waiting for a tap at that moment.
                nextClicked = next->OnClickUp.Connect([this] { FinishShowingTarget(); });
            }
        }
    }
    IInputController* input = inputController.Get();
    // Without an input controller no tap could ever arrive, so the condition is true at once and
    // the showing ends instead of leaving the controls disabled.
    auto tappedOnScene = [input] { return !input || input->GetPointerDownOnScene(); };
    co_await engine::WaitUntil(tappedOnScene);
    FinishShowingTarget();
}

void Quest::FinishShowingTarget() {
    // Disconnected first, so a later click on the window's button cannot end the same showing
    // again.
    nextClicked = {};
    if (cameraManager) cameraManager->SelectVirtualCamera(VirtualCameraId::Player);
    if (playerController) playerController->Enable();
    if (uiFactory && uiFactory->UI()) uiFactory->UI()->ShowHUD();
    // Comes last because the routine itself may be the caller. After a click on the button it also
    // ends the wait for a tap, which would otherwise restore the camera and the HUD a second time.
    StopTargetRoutine();
}
