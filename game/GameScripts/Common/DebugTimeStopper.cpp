/*
 * Each press of the key flips the global time scale between 0 and 1.
 */
#include "game/GameScripts/Common/DebugTimeStopper.h"

#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"

void DebugTimeStopper::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::T)) return;
    // A scale other than about 1, such as 0.5, goes to 1 first, and only the next press stops
    // time.
    engine::Time::SetTimeScale(engine::Math::Approximately(engine::Time::TimeScale(), 1.0f) ? 0.0f : 1.0f);
}

ENGINE_REGISTER_TYPE(DebugTimeStopper, "DebugTimeStopper", "Behaviour")
