#pragma once
// A person that runs from the spy once the spy's area finds it (not while the spy is camouflaged, tested only
// before the run begins), each time to a point 100 units away from the spy, and walks again a relax delay after
// the spy loses it.
#include "engine/core/Ref.h"
#include "game/GameScripts/Characters/Core/Citizen.h"

class Runner : public Citizen {
public:
    bool IsRunning() const { return static_cast<bool>(targetToRunFrom); }
    Character* TargetToRunFrom() const { return targetToRunFrom.Get(); }
    bool IsTargetCamouflaged() const;

    void StartRunAwayRoutine(Character& target);
    void StopRunAwayRoutine(Character& target);

    void OnDetected(Character& character) override;
    void OnLost(Character& character) override;

private:
    engine::Routine RunningAway();
    engine::Routine Relaxing();

    engine::Ref<Character> targetToRunFrom;
};
