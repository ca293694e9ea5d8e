/*
 * Plays a machine of timed states, one update per frame from AnimationSystem while the animator is
 * enabled. An update takes at most one triggered transition, advances the state's time, works out
 * the root motion, writes the canvas group's alpha, fires the events passed and may move on to the
 * next state. Last, it hands the root motion to the receivers or applies it itself. Events and
 * receivers run game code that may destroy the animator or switch its state, so the update checks
 * for that and stops early.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/IAnimatorMoveReceiver.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_REGISTER_TYPE(engine::Animator, "Animator", "Behaviour")

namespace engine {
namespace {

// A looping state far shorter than a frame would otherwise fire its events without end.
constexpr int MaxLoopPassesPerUpdate = 64;

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint32_t h = 2166136261u;
    // Taking each byte as unsigned keeps the hash the same whether or not the platform's char is
    // signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// With current at -1 the next update enters the default state. Parameters and set triggers are
// kept across the change.
void Animator::SetStateMachine(AnimatorStateMachine value) {
    stateMachine = std::move(value);
    current = -1;
    stateTime = 0;
}

float Animator::GetFloat(int hash) const {
    auto it = parameters.find(hash);
    return it == parameters.end() ? 0.0f : it->second.number;
}

int Animator::GetInteger(int hash) const {
    auto it = parameters.find(hash);
    return it == parameters.end() ? 0 : it->second.integer;
}

bool Animator::GetBool(int hash) const {
    auto it = parameters.find(hash);
    return it != parameters.end() && it->second.flag;
}

// setTriggers counts the parameters whose trigger is set, which lets TakeTransition return at once
// when it is zero. Setting a trigger twice must count once, or the count would never come back to
// zero.
void Animator::SetTrigger(int hash) {
    Parameter& p = parameters[hash];
    if (!p.trigger) ++setTriggers;
    p.trigger = true;
}

void Animator::ResetTrigger(int hash) {
    auto it = parameters.find(hash);
    if (it == parameters.end() || !it->second.trigger) return;
    it->second.trigger = false;
    --setTriggers;
}

bool Animator::IsTriggerSet(int hash) const {
    auto it = parameters.find(hash);
    return it != parameters.end() && it->second.trigger;
}

const AnimatorStateMachine::State* Animator::Current() const {
    if (current < 0 || current >= static_cast<int>(stateMachine.states.size())) return nullptr;
    return &stateMachine.states[current];
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    const auto* s = Current();
    return s ? s->name : none;
}

// Goes past 1 in a looping state, whose stateTime is not wrapped: length 2 and time 5 give 2.5.
float Animator::NormalizedTime() const {
    const auto* s = Current();
    return s && s->length > 0 ? stateTime / s->length : 0.0f;
}

// justEntered makes the next update include the start of its time range, so that an event at time
// 0 fires.
void Animator::Enter(int index) {
    current = index;
    stateTime = 0;
    justEntered = true;
}

void Animator::Play(const std::string& state) {
    int index = stateMachine.IndexOf(state);
    if (index < 0) {
        Log::Error("Animator on '{}': there is no state '{}' to play.", Name(), state);
        return;
    }
    Enter(index);
}

// Transitions from any state come before the current state's own, each list in its order. Only the
// trigger of the transition taken is reset; others stay set for later updates.
bool Animator::TakeTransition() {
    if (setTriggers == 0) return false;
    const auto* s = Current();
    auto take = [&](const std::vector<AnimatorStateMachine::Transition>& list) {
        for (const auto& t : list) {
            int hash = StringToHash(t.trigger);
            if (!IsTriggerSet(hash)) continue;
            int to = stateMachine.IndexOf(t.to);
            if (to < 0) {
                Log::Error("Animator on '{}': the transition on '{}' leads to the unknown state '{}'.", Name(),
                           t.trigger, t.to);
                continue;
            }
            ResetTrigger(hash);
            Enter(to);
            return true;
        }
        return false;
    };
    if (take(stateMachine.anyStateTransitions)) return true;
    return s && take(s->transitions);
}

bool Animator::Invoke(const std::string& operation) {
    // Handles, not pointers: one receiver's operation may destroy another that is still to be
    // called.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : GetGameObject().Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroying()) receivers.emplace_back(b);
    }
    bool found = false;
    for (auto& ref : receivers) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        bool has = false;
        CallGuarded(fmt::format("animation event '{}' on '{}'", operation, b->Name()),
                    [&] { has = TypeRegistry::Invoke(*b, operation); });
        found = found || has;
    }
    return found;
}

// Fires the events in (from, to], or [from, to] when inclusive, so that an event on the border of
// two updates fires once. Returns false when an event destroyed or disabled the animator or
// changed its state, and the caller must then stop.
bool Animator::FireEvents(float from, float to, bool inclusive) {
    const auto* s = Current();
    if (!s || s->events.empty()) return true;
    Ref<Animator> self(this);
    int stateIndex = current;
    auto fire = [&](float offset) {
        for (std::size_t i = 0; i < stateMachine.states[stateIndex].events.size(); ++i) {
            const auto& e = stateMachine.states[stateIndex].events[i];
            float at = offset + e.time;
            if (!((at > from || (inclusive && at >= from)) && at <= to)) continue;
            // A copy, because the event may replace the state machine that holds the string.
            std::string operation = e.operation;
            if (!Invoke(operation)) {
                Log::Error("Animator on '{}': the event '{}' of state '{}' has no receiver.", Name(), operation,
                           stateMachine.states[stateIndex].name);
            }
            if (!self || !IsActiveAndEnabled() || current != stateIndex) return false;
        }
        return true;
    };
    if (s->loop && s->length > 0) {
        int first = static_cast<int>(std::floor(from / s->length));
        int last = static_cast<int>(std::floor(to / s->length));
        // Each pass shifts the event times by whole lengths. With length 1, an event at 0.1 and a
        // step from 0.95 to 1.15, passes 0 and 1 are tried and the event fires at 1.1.
        for (int k = first; k <= last && k - first < MaxLoopPassesPerUpdate; ++k) {
            if (!fire(static_cast<float>(k) * s->length)) return false;
        }
        return true;
    }
    return fire(0);
}

void Animator::UpdateAnimator(float scaledDeltaTime, float unscaledDeltaTime) {
    deltaPosition = Vector3::Zero;
    if (stateMachine.states.empty()) return;
    if (!Current()) {
        // A default state that is not found falls back to the first one.
        int start = stateMachine.IndexOf(stateMachine.defaultState);
        Enter(start < 0 ? 0 : start);
    }
    float dt = (updateMode == UpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime) * speed;
    // Before the time advances, so a state entered here gets the whole of this frame's step.
    TakeTransition();

    const auto* s = Current();
    float from = stateTime;
    float to = stateTime + dt;
    bool inclusive = justEntered;
    // Cleared before the events run, so that a state entered by one of them keeps its own flag for
    // the next update.
    justEntered = false;
    // A state held on its last frame moves the root no further; the frame it ends in moves it up to its end.
    float moved = s->loop ? dt : Math::Clamp(to, 0.0f, s->length) - from;
    // With length 1, stateTime 0.9 and a step of 0.2, a state that does not loop moves for 0.1
    // only.
    deltaPosition = GetTransform().Rotation() * (s->rootMotion * moved);
    stateTime = s->loop ? to : Math::Clamp(to, 0.0f, s->length);
    // Before the events, so that an event sees the alpha of its own time.
    ApplyCanvasGroupAlpha();

    Ref<Animator> self(this);
    // A step of zero still fires the events at time 0 of a state just entered.
    if (dt > 0 || inclusive) {
        if (!FireEvents(from, s->loop ? to : Math::Min(to, s->length), inclusive)) return;
    }
    s = Current();
    if (!s->loop && to >= s->length && !s->next.empty()) {
        int next = stateMachine.IndexOf(s->next);
        if (next >= 0) {
            // The overshoot is dropped: ending a state of length 1 at 1.05 starts the next one at
            // 0, not 0.05.
            Enter(next);
        } else {
            Log::Error("Animator on '{}': state '{}' moves on to the unknown state '{}'.", Name(), s->name, s->next);
        }
    }

    const std::vector<Behaviour*>& candidates = MoveReceivers();
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : candidates) {
        if (b->IsActiveAndEnabled()) receivers.emplace_back(b);
    }
    if (receivers.empty()) {
        // An enabled receiver replaces the built-in motion, even with applyRootMotion set.
        if (applyRootMotion) ApplyBuiltinRootMotion();
        return;
    }
    for (auto& ref : receivers) {
        if (Behaviour* b = ref.Get()) {
            CallGuarded(fmt::format("OnAnimatorMove of '{}'", b->Name()),
                        [&] { dynamic_cast<IAnimatorMoveReceiver*>(b)->OnAnimatorMove(); });
        }
        if (!self) return;
    }
}

void Animator::ApplyCanvasGroupAlpha() {
    const auto* s = Current();
    if (!s || s->canvasGroupAlpha.Length() == 0) return;
    auto* group = GetComponent<CanvasGroup>();
    if (!group) {
        if (!missingCanvasGroupLogged) {
            Log::Error("Animator on '{}': state '{}' drives a canvas group's alpha, but the object has none.",
                       Name(), s->name);
        }
        missingCanvasGroupLogged = true;
        return;
    }
    // Wraps the growing time into one pass for the curve: length 2 and time 5 read it at 1.
    const float time = s->loop && s->length > 0 ? std::fmod(stateTime, s->length) : stateTime;
    group->SetAlpha(Math::Clamp01(s->canvasGroupAlpha.Evaluate(time)));
}

// Keeps the list until the object's component version changes, which saves the casts on each
// frame. Whether a receiver is enabled is not part of the list, so the caller checks it.
const std::vector<Behaviour*>& Animator::MoveReceivers() {
    const GameObject& object = GetGameObject();
    if (moveReceiversVersion != object.ComponentsVersion()) {
        moveReceivers.clear();
        for (const auto& c : object.Components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && dynamic_cast<IAnimatorMoveReceiver*>(b)) moveReceivers.push_back(b);
        }
        moveReceiversVersion = object.ComponentsVersion();
    }
    return moveReceivers;
}

void Animator::ApplyBuiltinRootMotion() {
    if (deltaPosition.SqrMagnitude() == 0) return;
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + deltaPosition);
}

void Animator::OnEnable() { AnimationSystem::Get().Add(*this); }

void Animator::OnDisable() {
    if (auto* system = World::Get().FindModule<AnimationSystem>()) system->Remove(*this);
}

void Animator::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "stateMachine", stateMachine);
    Field(v, "speed", speed);
    Field(v, "updateMode", updateMode);
    Field(v, "applyRootMotion", applyRootMotion);
    // The index belonged to the machine held before reading; the next update enters the default
    // state of the new one.
    if (v.IsReading()) current = -1;
}

}  // namespace engine
