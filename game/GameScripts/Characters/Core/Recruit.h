#pragma once
// The base of every recruitable person. Its recruiting progress falls from 1 to 0 while the spy recruits it and
// recovers to 1 when the spy leaves; at 0 it is recruited for good and follows its slot in the spy's gang.
//
// Two routine slots: `recruiting` holds the progress or the recovery, `routine` the movement (wandering and the
// kinds' own routines, or following the gang); starting one in a slot stops the one it held.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "engine/routines/RoutineHandle.h"
#include "game/GameScripts/Characters/Core/IDetectable.h"
#include "game/GameScripts/Characters/Core/IGangMember.h"
#include "game/GameScripts/Characters/Core/NPC.h"
#include "game/GameScripts/Characters/Views/RecruitingView.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class EnemyConfig;
class IConfigsProvider;


class Recruit : public NPC, public IDetectable, public IGangMember, public IInjectable {
public:
    engine::Event<Character&> OnDetectedEvent;
    engine::Event<Character&> OnLostEvent;
    engine::Event<> OnRecruited;

    float RecruitingProgressNormalized() const { return recruitingProgressNormalized; }
    bool IsRecruited() const { return isRecruited; }
    RecruitingView* GetRecruitingView() const { return recruitingView.Get(); }
    void SetRecruitingView(RecruitingView* value) { recruitingView = value; }
    const EnemyConfig* Config() const { return enemyConfig; }

    // Nothing once recruited. The progress falls to 0 over RecruitingDuration / speed x the progress left.
    void StartRecruiting(float recruitingSpeed, std::function<void()> onComplete);
    // Nothing once recruited. The progress rises to 1 over (1 - progress) x the default recovery duration.
    void StartRecovering();
    void StopRecruiting();

    // IGangMember
    ::Gang* Gang() const override { return gang.Get(); }
    void Join(::Gang& value) override;
    void LeaveGang() override;
    void StopCurrentRoutine() override;

    // IDetectable: the kinds that react to the spy override these.
    void OnDetected(Character& character) override;
    void OnLost(Character& character) override;
    engine::Event<IDetectable*>& OnNonDetectable() override { return onNonDetectable; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    Recruit() = default;

    void Initialize() override;
    virtual void OnRecruitingCompleted() {}
    virtual void OnGangJoined() {}
    // Starts a movement routine in the movement slot, stopping the one it held.
    void StartMovementRoutine(engine::Routine movement);

    // The kind's config as a T for the routines: an id without an entry, a foreign or an empty entry is an error.
    template <class T>
    T& RequireConfig() const {
        T* config = charactersConfig ? charactersConfig->GetConfig<T>(Id()) : nullptr;
        if (!config) throw engine::NullReferenceException("The config of " + ToString(Id()) + " is empty.");
        return *config;
    }

    CharactersConfig* charactersConfig = nullptr;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configsProvider);

    engine::Routine Recruiting(float speed, std::function<void()> onComplete);
    engine::Routine Recovering();
    engine::Routine AnimateProgress(float target, float duration);
    void SetProgress(float value);
    void StartFollowing();

    engine::Ref<RecruitingView> recruitingView;
    const EnemyConfig* enemyConfig = nullptr;
    engine::RoutineHandle recruiting;
    engine::RoutineHandle routine;
    float recruitingProgressNormalized = 1;
    engine::Ref<::Gang> gang;
    bool isRecruited = false;
    engine::Event<IDetectable*> onNonDetectable;
};
