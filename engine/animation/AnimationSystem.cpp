#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    World::Get().AddHook(FramePhase::Animation, [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void AnimationSystem::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    // Events run game code that may enable, disable or destroy animators: walk a snapshot of handles.
    std::vector<Ref<Animator>> snapshot(animators.begin(), animators.end());
    for (auto& ref : snapshot) {
        Animator* a = ref.Get();
        if (a && a->IsActiveAndEnabled()) a->UpdateAnimator(scaledDeltaTime, unscaledDeltaTime);
    }
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(animators.begin(), animators.end(), &animator) == animators.end()) animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) { std::erase(animators, &animator); }

}  // namespace engine
