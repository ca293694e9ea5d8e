#pragma once
// A behaviour beside an Animator that takes the root motion itself: the animator calls OnAnimatorMove after
// each update instead of moving the object, and the receiver reads Animator::DeltaPosition and may call
// Animator::ApplyBuiltinRootMotion.
namespace engine {

class IAnimatorMoveReceiver {
public:
    virtual ~IAnimatorMoveReceiver() = default;
    virtual void OnAnimatorMove() = 0;
};

}  // namespace engine
