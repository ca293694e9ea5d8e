#pragma once
// The small state machine an Animator plays, as the template data describes it: states of a length, looping
// or moving on to a next state at their end; transitions taken when a trigger is set (from the current state,
// or from any state); animation events at points of a state that call a named operation; the motion a
// state gives the object's root; and the alpha a state gives the object's canvas group.
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimationCurve.h"

namespace engine {

struct AnimatorStateMachine {
    struct Transition {
        std::string trigger;
        std::string to;
        void VisitFields(FieldVisitor& v);
    };
    // Calls the operation of that name (see TypeRegistry::RegisterOperation) on the object's behaviours when
    // the state's time passes `time` seconds.
    struct AnimationEvent {
        float time = 0;
        std::string operation;
        void VisitFields(FieldVisitor& v);
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        // Where a state that does not loop goes at its end; empty: it stays on its last frame.
        std::string next;
        // The root's motion in the object's local space, per second of the state.
        Vector3 rootMotion;
        std::vector<AnimationEvent> events;
        std::vector<Transition> transitions;
        // The alpha of the CanvasGroup on the object along the state's time (seconds); a curve without keys
        // leaves the alpha alone.
        AnimationCurve canvasGroupAlpha;
        void VisitFields(FieldVisitor& v);
    };

    std::string defaultState;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;

    // -1 when no state has the name.
    int IndexOf(const std::string& name) const;
    void VisitFields(FieldVisitor& v);
};

}  // namespace engine
