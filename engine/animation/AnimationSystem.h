#pragma once
// The live animators of the world, updated in the frame's animation step (after tweens, before LateUpdate).
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimationSystem : public WorldModule {
public:
    AnimationSystem();
    static AnimationSystem& Get() { return World::Get().Module<AnimationSystem>(); }

    void Update(float scaledDeltaTime, float unscaledDeltaTime);
    const std::vector<Animator*>& Animators() const { return animators; }

    // For Animator.
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> animators;
};

}  // namespace engine
