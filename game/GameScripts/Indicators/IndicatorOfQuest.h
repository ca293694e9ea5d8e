#pragma once
// An indicator that follows one quest: it listens to the quest's state and stage progress and takes the quest's
// current target each time. The quest and to-quest kinds differ in what they show and when they remove
// themselves (UpdateTarget).
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Indicators/Indicator.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class IIndicatorsProvider;
class Quest;

class IndicatorOfQuest : public Indicator, public IInjectable {
public:
    // Leaves the quest set before, if any, and follows this one.
    void SetQuest(Quest* value);
    Quest* GetQuest() const { return quest; }
    virtual void UpdateTarget() = 0;

    void OnDestroy() override;

protected:
    // Takes the quest's current target and its radius.
    void TargetQuest();
    void RemoveSelf();

    Quest* quest = nullptr;
    IIndicatorsProvider* indicatorsProvider = nullptr;

private:
    INJECTION_ACCESS
    void Construct(IIndicatorsProvider* indicators) { indicatorsProvider = indicators; }

    engine::ScopedConnection stageProgressChanged;
    engine::ScopedConnection stateChanged;
};

// Points at the target of an accepted quest; pulses while its reward waits, and removes itself once finished.
class IndicatorQuest : public IndicatorOfQuest {
public:
    void UpdateTarget() override;
};

// Points at the giver of an available quest, pulsing; removes itself in any other state.
class IndicatorToQuest : public IndicatorOfQuest {
public:
    void UpdateTarget() override;
};
