/*
 * Passes the members of the state machine and its nested records to a FieldVisitor under fixed
 * field names, and finds a state's index by its name.
 */
#include "engine/animation/AnimatorStateMachine.h"

namespace engine {

void AnimatorStateMachine::Transition::VisitFields(FieldVisitor& v) {
    Field(v, "trigger", trigger);
    Field(v, "to", to);
}

void AnimatorStateMachine::AnimationEvent::VisitFields(FieldVisitor& v) {
    Field(v, "time", time);
    Field(v, "operation", operation);
}

void AnimatorStateMachine::State::VisitFields(FieldVisitor& v) {
    Field(v, "name", name);
    Field(v, "length", length);
    Field(v, "loop", loop);
    Field(v, "next", next);
    Field(v, "rootMotion", rootMotion);
    Field(v, "events", events);
    Field(v, "transitions", transitions);
    Field(v, "canvasGroupAlpha", canvasGroupAlpha);
}

// Searches in list order, so if two states share a name the first one wins: with states idle, run,
// run, asking for "run" gives 1.
int AnimatorStateMachine::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorStateMachine::VisitFields(FieldVisitor& v) {
    Field(v, "defaultState", defaultState);
    Field(v, "states", states);
    Field(v, "anyStateTransitions", anyStateTransitions);
}

}  // namespace engine
