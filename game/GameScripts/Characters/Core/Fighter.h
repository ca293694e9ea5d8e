#pragma once
// A person that chases the spy once the spy's area finds it (not while the spy is camouflaged, tested only
// before the chase begins) and punches it every DamageInterval while it stays within 1.5 x minAttackDistance;
// it chases again beyond that. After a kill it wanders, and attacks again only after the spy was lost once.
#include "engine/core/Ref.h"
#include "game/GameScripts/Characters/Core/Citizen.h"

class FighterConfig;

class Fighter : public Citizen {
public:
    Character* Target() const { return target.Get(); }
    float MinAttackDistance() const { return minAttackDistance; }
    void SetMinAttackDistance(float value) { minAttackDistance = value; }
    bool IsTargetCamouflaged() const;

    // Nothing when it has a target already or is recruited.
    void StartAttackRoutine(Character& newTarget);
    void StopAttackRoutine(Character& lostTarget);

    void OnDetected(Character& character) override;
    void OnLost(Character& character) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine Attacking();
    bool IsTargetLost() const;
    void Punch(const FighterConfig& config);

    float minAttackDistance = 1;
    engine::Ref<Character> target;
};
