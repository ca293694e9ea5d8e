/*
 * Sets the local rotation each frame to the angles recorded in Start plus the axis scaled by an
 * angle.
 */
#include "game/GameScripts/Common/Rotator.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

void Rotator::Start() { initialRotation = GetTransform().LocalEulerAngles(); }

void Rotator::Update() {
    // With speed 10 and axis (0, 0, 1), a clock reading of 9 adds 90 to z.
    float angle = static_cast<float>(engine::Time::ScaledTime()) * speed;
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(initialRotation + axis * angle));
}

void Rotator::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "axis", axis);
    engine::Field(v, "speed", speed);
}

ENGINE_REGISTER_TYPE(Rotator, "Rotator", "Behaviour")
