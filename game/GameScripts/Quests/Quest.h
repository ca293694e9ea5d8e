#pragma once
// A quest of the city. It runs through Locked, Available, Accepted, Completed and Finished; each state has a
// routine on the global routine runner, and StartState stops the running one first (also from inside it).
// State and stage progress live in the saved record, written only through Data, which creates the quest's
// entry on its first real change.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Quests/QuestId.h"

class ICameraManager;
class ICurrencyManager;
class IEffectsFactory;
class IIndicatorsProvider;
class IndicatorQuest;
class IInputController;
class IPlayerController;
class IPlayerProgressManager;
class IQuestsManager;
class IRoutineRunner;
class ITutorialsManager;
class IUIFactory;
class Map;
class QuestConfig;
class QuestsPreview;
class QuestGiverViewQuest;

namespace engine {
class Transform;
}

class Quest : public IInjectable {
public:
    enum class State : std::int32_t {
        Locked = 0,
        Available = 1,
        Accepted = 2,
        Completed = 3,
        Finished = 4,
    };
    static constexpr std::int32_t StateCount = 5;

    // The quest's saved entry, created on the first change that is not a no-op.
    class QuestDataNullable {
    public:
        explicit QuestDataNullable(Quest& owner) : quest(owner) {}

        bool IsNull() const;
        QuestId Id() const;
        // Locked without an entry.
        State GetState() const;
        void SetState(State value);
        // 0 without an entry.
        std::int32_t CurrentStageNumber() const;
        void SetCurrentStageNumber(std::int32_t value);
        float GetStageCompletedSteps(std::int32_t stage) const;
        float GetCurrentStageCompletedSteps() const;
        // Capped at the stage's target.
        void AddStageCompletedSteps(std::int32_t stage, float steps);
        void RemoveStageCompletedSteps(std::int32_t stage, float steps);
        void TryCreateNewQuestData();

        // In memory only: the quest popup shows the target.
        bool IsQuestTargetShown = false;
        engine::Event<std::int32_t, float> OnStageProgressChanged;

    private:
        // The entry is looked up in the live record on each use, so a record loaded anew is followed.
        bool IsNoOp(std::int32_t stage, float steps) const;
        float TargetOf(std::int32_t stage) const;

        Quest& quest;
    };

    explicit Quest(QuestConfig& config);
    virtual ~Quest();
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    engine::Event<> OnStateChanged;
    static engine::Event<State> OnStateChangedStatic;

    QuestConfig& Config() const { return config; }
    // The view above the quest's giver; none when the city has no giver of the quest.
    QuestGiverViewQuest* QuestGiverView() const { return questGiverView.Get(); }
    QuestDataNullable& Data() { return *data; }
    const QuestDataNullable& Data() const { return *data; }

    virtual void Initialize();
    void StartCurrentState();
    void StartState(State state);
    void StopState();
    virtual void GetReward();
    // The transform to show and its radius in world units; none when there is nothing to show.
    virtual engine::Transform* GetCurrentTarget(float& radius) = 0;
    void ShowTarget();
    void StopTargetRoutine();

protected:
    virtual engine::Routine LockStateProgress();
    virtual engine::Routine AvailableStateProgress();
    virtual engine::Routine AcceptedStateProgress() = 0;
    virtual engine::Routine CompletedStateProgress();
    virtual engine::Routine FinishedStateProgress();
    void LogStateStarted() const;
    // The city the quest's giver stands in; none where the quest runs without one.
    virtual ::Map* CityMap() const { return nullptr; }
    // The giver view's transform, its radius twice the x half-size of the giver's body; none without a view.
    engine::Transform* GiverTarget(float& radius) const;
    // Where a paid reward's icons fly from: the quest popup's reward view.
    engine::Vector3 RewardOrigin() const;
    IPlayerProgressManager* Progress() const { return playerProgressManager; }

    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<IRoutineRunner> routineRunner;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::Ref<IEffectsFactory> effectsFactory;
    IIndicatorsProvider* indicatorsProvider = nullptr;
    IQuestsManager* questsManager = nullptr;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<IPlayerController> playerController;
    engine::Ref<IInputController> inputController;
    ITutorialsManager* tutorialsManager = nullptr;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progress, engine::Ref<IRoutineRunner> runner, engine::Ref<IUIFactory> ui,
                   engine::Ref<ICurrencyManager> currencies, engine::Ref<IEffectsFactory> effects,
                   IIndicatorsProvider* indicators, IQuestsManager* quests, ICameraManager* cameras,
                   engine::Ref<IPlayerController> control, engine::Ref<IInputController> input,
                   ITutorialsManager* tutorials);

    void SetState(State state);
    void ShowOnGiverView(State state);
    void HideQuestGiver();
    // The HUD's quest list lists the quest once; none without a HUD.
    void TryAddQuestPreviewItem();
    void TryRemoveQuestPreviewItem();
    QuestsPreview* HudQuestList() const;
    // Attaches the quest's indicator when its availability and the state call for one.
    void TryCreateIndicator();
    engine::Routine ShowTargetRoutine(engine::Transform* target);
    void FinishShowingTarget();
    void StartRoutineOnRunner(engine::RoutineHandle& handle, engine::Routine routine);

    QuestConfig& config;
    std::unique_ptr<QuestDataNullable> data;
    engine::Ref<QuestGiverViewQuest> questGiverView;
    engine::RoutineHandle progress;
    engine::RoutineHandle targetShowing;
    engine::ScopedConnection nextClicked;
    engine::Ref<IndicatorQuest> questIndicator;
    bool indicatorRequested = false;
    // Expires with the quest, for the indicator's late hand-over.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
};

// The value's name; a value outside the enumeration shows its number.
std::string ToString(Quest::State state);

template <>
struct engine::EnumTraits<Quest::State> : engine::EnumRange<0, Quest::StateCount - 1> {};
