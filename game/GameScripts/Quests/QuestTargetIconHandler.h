#pragma once
// The quest icon above a recruitable person: shown while some accepted quest targets the person's kind, from
// the first frame on and at every quest's state change (animated, and only when that changes what it shows). Once the person joins the gang the icon is hidden for
// good, unless Activate lets it follow the quests again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class Character;
class IQuestsManager;
class ObjectShower;

class QuestTargetIconHandler : public engine::Behaviour, public IInjectable {
public:
    void HideAndDeactivate();
    // The icon follows the quest state changes from the next one on.
    void Activate();
    bool IsActive() const { return isActive; }
    ObjectShower* QuestIcon() const { return questIcon.Get(); }

    void Awake() override { OnCreated(); }
    void Start() override { InitializeVisibility(); }
    void OnDestroy() override { stateChanged.Disconnect(); }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Finds the person and listens to the quests' state changes.
    virtual void OnCreated();

private:
    INJECTION_ACCESS
    void Construct(IQuestsManager* quests) { questsManager = quests; }

    bool IsTarget() const;
    // Nothing while inactive.
    void ApplyVisibility(bool animated);
    void InitializeVisibility();
    void UpdateVisibility();

    engine::Ref<ObjectShower> questIcon;
    engine::Ref<Character> character;
    IQuestsManager* questsManager = nullptr;
    bool isActive = true;
    engine::ScopedConnection stateChanged;
};
