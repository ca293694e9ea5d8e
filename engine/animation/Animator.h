#pragma once
// Plays an AnimatorStateMachine on its object in the frame's animation step: float, integer, boolean and
// trigger parameters by name or by hash, triggers that take transitions, animation events that call named
// operations on the object's behaviours, root motion, and the alpha of the object's canvas group.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 1 };

    Animator() = default;

    // The same hash for the same name throughout and across runs.
    static int StringToHash(std::string_view name);

    const AnimatorStateMachine& StateMachine() const { return stateMachine; }
    // Restarts in the default state.
    void SetStateMachine(AnimatorStateMachine value);

    // Unknown parameters read as 0 or false; setting one creates it.
    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetFloat(int hash, float value) { parameters[hash].number = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    int GetInteger(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetInteger(int hash, int value) { parameters[hash].integer = value; }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetBool(int hash, bool value) { parameters[hash].flag = value; }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    // A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool IsTriggerSet(int hash) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    UpdateMode GetUpdateMode() const { return updateMode; }
    void SetUpdateMode(UpdateMode value) { updateMode = value; }
    bool ApplyRootMotion() const { return applyRootMotion; }
    void SetApplyRootMotion(bool value) { applyRootMotion = value; }

    // Empty when the machine has no states.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Seconds into the current state, and the same as a share of its length (it grows past 1 as a looping
    // state repeats).
    float StateTime() const { return stateTime; }
    float NormalizedTime() const;
    // Enters the named state at its start; an unknown name is logged and changes nothing.
    void Play(const std::string& state);

    // The root's position change of the last update, in world space; zero where no state moves the root.
    Vector3 DeltaPosition() const { return deltaPosition; }
    // Moves the object by the last update's root motion.
    void ApplyBuiltinRootMotion();

    // The animation step, for the animation system.
    void UpdateAnimator(float scaledDeltaTime, float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    struct Parameter {
        float number = 0;
        int integer = 0;
        bool flag = false;
        bool trigger = false;
    };

    const AnimatorStateMachine::State* Current() const;
    void Enter(int index);
    bool TakeTransition();
    // Fires the events of the current state in (from, to], or [from, to] right after entering it. False when
    // a callback destroyed or disabled the animator.
    bool FireEvents(float from, float to, bool inclusive);
    bool Invoke(const std::string& operation);
    // The object's behaviours that take the root motion, enabled or not, as of its current components.
    const std::vector<Behaviour*>& MoveReceivers();
    // Sets the canvas group's alpha from the current state's curve at the state's time, when it has one.
    void ApplyCanvasGroupAlpha();

    AnimatorStateMachine stateMachine;
    std::unordered_map<int, Parameter> parameters;
    // Most updates have no trigger to take: counting the set ones spares them the search of the transitions.
    int setTriggers = 0;
    std::vector<Behaviour*> moveReceivers;
    std::uint64_t moveReceiversVersion = 0;  // the object's components version they were found at
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;
    bool applyRootMotion = true;
    int current = -1;
    float stateTime = 0;
    bool justEntered = false;
    Vector3 deltaPosition;
    bool missingCanvasGroupLogged = false;
};

template <>
struct EnumTraits<Animator::UpdateMode> : EnumRange<0, 1> {};

}  // namespace engine
