#pragma once
// The spy's recruiting: every frame it starts recruiting the nearest free person of its area whose weight fits
// the backpack, at most one start a frame and while fewer are being recruited than the simultaneous-recruits
// upgrade allows. A person that completes goes into the backpack and the gang; one that leaves the area recovers.
//
// A nearer person that does not fit is remembered (one at a time) and the backpack's not-enough-space notice
// shows until it leaves the area or the recruiter is deactivated.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class CharacterDetectionArea;
class IDetectable;
class Player;
class PlayerUpgradesHelper;
class Recruit;

class CharacterRecruiter : public engine::Behaviour, public IInjectable {
public:
    engine::Event<Recruit&> OnStarted;
    engine::Event<Recruit&> OnRecruited;

    void Activate();
    // Stops every recruit in progress (they recover) and forgets the non-fitting person.
    void Deactivate();

    CharacterDetectionArea* DetectionArea() const { return detectionArea.Get(); }
    void SetDetectionArea(CharacterDetectionArea* value);
    // In start order; destroyed ones read as none.
    const std::vector<engine::Ref<Recruit>>& CurrentRecruits() const { return currentRecruits; }
    bool IsActive() const { return isActive; }
    Recruit* NonFittingRecruit() const { return nonFittingRecruit.Get(); }
    bool IsNonFittingRecruitDetected() const { return static_cast<bool>(nonFittingRecruit); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(PlayerUpgradesHelper* helper);

    void StartRecruiting(Recruit& recruit);
    void Complete(Recruit& recruit);
    void StopRecruiting(Recruit& recruit);
    void OnLost(IDetectable* detectable);
    void StopAll();
    void OfferNonFitting(Recruit& recruit);
    void ForgetNonFitting();
    bool IsCurrent(const Recruit& recruit) const;
    Player& RequirePlayer(const char* operation) const;

    engine::Ref<CharacterDetectionArea> detectionArea;
    engine::Ref<Player> player;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    std::vector<engine::Ref<Recruit>> currentRecruits;
    bool isActive = true;
    engine::Ref<Recruit> nonFittingRecruit;
    engine::ScopedConnection lost;
    // Reused by every frame's choice.
    std::vector<std::pair<float, Recruit*>> candidates;
};
