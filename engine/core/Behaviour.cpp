#include "engine/core/Behaviour.h"

#include "engine/core/World.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Log.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    World::Get().OnBehaviourEnabledChanged(*this);
}

void Behaviour::VisitFields(FieldVisitor& v) { Field(v, "enabled", enabled); }

}  // namespace engine
