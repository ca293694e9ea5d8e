/*
 * Runs a person's recruiting bar and, once recruited, its walk in the gang. Recruiting and
 * Recovering take turns in one routine slot and both go on from the progress reached so far, so an
 * interrupted attempt is not lost at once. A finished recruiting sets the flag that blocks both
 * from starting again, then tells the subclass, the caller and the listeners in that order. Join
 * fills the separate movement slot with the following.
 */
#include "game/GameScripts/Characters/Core/Recruit.h"

#include <utility>

#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/ProgressAnimation.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Characters/Views/RecruitingView.h"
#include "game/GameScripts/Quests/QuestTargetIconHandler.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

ENGINE_REGISTER_TYPE(Recruit, "Recruit", "NPC")
REGISTER_INJECTION(Recruit, void)

void Recruit::Construct(IConfigsProvider* configsProvider) {
    charactersConfig = RequireService(configsProvider).GetConfig<CharactersConfig>();
    // Can be null for a kind without an entry; the bar then gets no reward and recruiting takes no
    // time.
    enemyConfig = charactersConfig->GetConfig<EnemyConfig>(Id());
}

void Recruit::Initialize() {
    Character::Initialize();
    // The bar is presentation only: a person without one is still recruited.
    if (RecruitingView* view = recruitingView.Get()) {
        if (enemyConfig) view->SetReward(enemyConfig->Reward);
        view->UpdateProgress(recruitingProgressNormalized);
        view->HideNow();
    }
}

void Recruit::StartRecruiting(float recruitingSpeed, std::function<void()> onComplete) {
    if (isRecruited) return;
    StopRoutine(recruiting);
    recruiting = StartRoutine(Recruiting(recruitingSpeed, std::move(onComplete)), "Recruit::Recruiting");
}

void Recruit::StartRecovering() {
    if (isRecruited) return;
    StopRoutine(recruiting);
    recruiting = StartRoutine(Recovering(), "Recruit::Recovering");
}

void Recruit::StopRecruiting() {
    StopRoutine(recruiting);
    recruiting = {};
    if (RecruitingView* view = recruitingView.Get()) view->Hide();
}

engine::Routine Recruit::Recruiting(float speed, std::function<void()> onComplete) {
    if (RecruitingView* view = recruitingView.Get()) view->Show();
    // Only the progress left costs time: a duration of 4 at speed 2 with 0.5 left takes 1 second.
    const float duration = enemyConfig ? enemyConfig->RecruitingDuration / speed * recruitingProgressNormalized : 0;
    co_await AnimateProgress(0, duration);
    // Set before the callbacks, so a StartRecruiting or StartRecovering called from one of them
    // returns at once.
    isRecruited = true;
    OnRecruitingCompleted();
    if (onComplete) onComplete();
    OnRecruited.Raise();
}

engine::Routine Recruit::Recovering() {
    const float full = charactersConfig ? charactersConfig->RecruitingDefaultRecoveryDuration : 0;
    // The remap runs backwards, so a nearly full bar recovers fast: with a full time of 4,
    // progress 0.25 takes 3 seconds and progress 1 takes none.
    const float duration = MathExtensions::Remap(recruitingProgressNormalized, 0.0f, 1.0f, full, 0.0f);
    if (duration > 0) {
        if (RecruitingView* view = recruitingView.Get()) view->Show();
    }
    co_await AnimateProgress(1, duration);
    if (RecruitingView* view = recruitingView.Get()) view->Hide();
    recruiting = {};
}

engine::Routine Recruit::AnimateProgress(float target, float duration) {
    // The leading :: picks the free function; without it the name would find this method.
    return ::AnimateProgress(recruitingProgressNormalized, target, duration, [this](float p) { SetProgress(p); });
}

void Recruit::SetProgress(float value) {
    recruitingProgressNormalized = engine::Math::Clamp01(value);
    if (RecruitingView* view = recruitingView.Get()) view->UpdateProgress(recruitingProgressNormalized);
}

void Recruit::Join(::Gang& value) {
    // A gang that refuses the person leaves it unchanged: no flag, no event, no new movement.
    if (!value.Add(*this)) return;
    gang = &value;
    isRecruited = true;
    // Every detection area that holds the person drops it.
    onNonDetectable.Raise(this);
    // Needs gang to be set already, because the following copies that reference when it starts.
    StartFollowing();
    if (CharacterView* look = View()) {
        if (QuestTargetIconHandler* icon = look->QuestTargetIconHandler()) icon->HideAndDeactivate();
        look->SetRecruitedMaterialAnimated();
    }
    if (Character* leader = value.Leader()) SetSpeed(leader->Speed());
    OnGangJoined();
}

// Ends the membership only: isRecruited stays true, so the person cannot be recruited a second
// time.
void Recruit::LeaveGang() {
    if (::Gang* current = gang.Get()) current->Remove(*this);
    gang = nullptr;
}

void Recruit::StopCurrentRoutine() {
    StopRoutine(routine);
    routine = {};
}

void Recruit::StartMovementRoutine(engine::Routine movement) {
    StopRoutine(routine);
    routine = StartRoutine(std::move(movement));
}

void Recruit::StartFollowing() {
    // The lambdas hold checked references, so they can still be called after the person or the
    // gang is gone; without a gang the person's own position becomes the goal and it stays put.
    engine::Ref<Recruit> self(this);
    engine::Ref<::Gang> followed(gang);
    auto slot = [self, followed]() -> engine::Vector3 {
        if (!self) return engine::Vector3::Zero;
        if (!followed) return self->GetTransform().Position();
        return followed->GetPositionInGang(*self);
    };
    auto keepPace = [self, followed] {
        Character* leader = followed ? followed->Leader() : nullptr;
        if (!self || !leader) return;
        const float current = leader->CurrentSpeed();
        // A leader that has stopped would leave followers without speed before they reach their
        // slots, so below 0.1 its Speed() is used: 0.05 with a Speed() of 4 gives 4, while 2 gives
        // 2.
        self->SetSpeed(current < 0.1f ? leader->Speed() : current);
    };
    StartMovementRoutine(MoveCloseAndStop(slot, 0.1f, keepPace));
}

// Listeners hear of the detection only through this base version, so an override has to call it to
// keep them informed.
void Recruit::OnDetected(Character& character) { OnDetectedEvent.Raise(character); }

void Recruit::OnLost(Character& character) { OnLostEvent.Raise(character); }

void Recruit::VisitFields(engine::FieldVisitor& v) {
    NPC::VisitFields(v);
    engine::Field(v, "recruitingView", recruitingView);
}
