#pragma once
// What floats above a quest or choice giver: one of two marks while the spy is away, the info box while it is
// near. The view keeps its last data and view type, so new data shows at once in the view shown, and the
// other view picks it up when it is switched to. Shows and hides are animated while the giver's body is
// visible to a camera, and immediate otherwise. The first show (or Initialize, or the object's creation) runs
// the kind's OnInitialize once.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class GameObject;
}

class IQuestGiver;
class ObjectShower;
class QuestGiverInfoBox;
class QuestMark;

class QuestGiverView : public engine::Behaviour, public IInjectable {
public:
    enum class ViewType : std::int32_t { Mark = 0, Canvas = 1 };
    enum class MarkType : std::int32_t { Exclamation = 0, Question = 1 };
    enum class MarkVisibility : std::int32_t { Active = 0, Inactive = 1, Hidden = 2 };
    enum class CanvasType : std::int32_t { Button = 0, Locked = 1, Hidden = 2 };

    static constexpr float AnimationsDuration = 0.3f;

    MarkType CurrentMarkType() const { return currentMarkType; }
    MarkVisibility CurrentMarkVisibility() const { return currentMarkVisibility; }
    CanvasType CurrentCanvasType() const { return currentCanvasType; }
    ViewType CurrentViewType() const { return currentViewType; }
    IQuestGiver* QuestGiver() const;
    // The giver's body was seen by a camera in the last frame.
    bool IsVisible() const;
    QuestMark* ExclamationMark() const { return exclamationMark.Get(); }
    QuestMark* QuestionMark() const { return questionMark.Get(); }
    QuestGiverInfoBox* InfoBox() const { return questGiverInfoBox.Get(); }

    void Initialize();
    void SetData(MarkType mark, MarkVisibility visibility, CanvasType canvas);
    void ShowMark();
    void ShowCanvas();
    void HideAll();
    void HideNow();
    void LockInfoBox();
    void UnlockInfoBox();
    void SetMarkType(MarkType value) { currentMarkType = value; }
    void SetMarkVisibility(MarkVisibility value) { currentMarkVisibility = value; }
    void SetCanvasType(CanvasType value) { currentCanvasType = value; }
    void SetParts(engine::GameObject* giverObject, QuestMark* exclamation, QuestMark* question, QuestGiverInfoBox* box);

    void Awake() override { Initialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    QuestGiverView() = default;
    // The base hides all three parts at once.
    virtual void OnInitialize();

private:
    INJECTION_ACCESS
    void Construct();

    void Show(ObjectShower* part) const;
    void Hide(ObjectShower* part) const;
    void ShowOnly(ObjectShower* shown);

    engine::Ref<engine::GameObject> questGiver;
    engine::Ref<QuestMark> exclamationMark;
    engine::Ref<QuestMark> questionMark;
    engine::Ref<QuestGiverInfoBox> questGiverInfoBox;
    engine::Ref<IQuestGiver> giver;
    bool isInitialized = false;
    MarkType currentMarkType = MarkType::Exclamation;
    MarkVisibility currentMarkVisibility = MarkVisibility::Active;
    CanvasType currentCanvasType = CanvasType::Button;
    ViewType currentViewType = ViewType::Mark;
};

template <>
struct engine::EnumTraits<QuestGiverView::ViewType> : engine::EnumRange<0, 1> {};
template <>
struct engine::EnumTraits<QuestGiverView::MarkType> : engine::EnumRange<0, 1> {};
template <>
struct engine::EnumTraits<QuestGiverView::MarkVisibility> : engine::EnumRange<0, 2> {};
template <>
struct engine::EnumTraits<QuestGiverView::CanvasType> : engine::EnumRange<0, 2> {};
