/*
 * Start either switches the object off at once or hands the job to a routine that waits a frame
 * first.
 */
#include "game/GameScripts/Common/DeactivateOnStart.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/routines/NextFrame.h"

void DeactivateOnStart::Start() {
    if (skipOneFrame) {
        StartRoutine(DeactivateNextFrame(), "DeactivateOnStart");
    } else {
        GetGameObject().SetActive(false);
    }
}

engine::Routine DeactivateOnStart::DeactivateNextFrame() {
    // The object stays active until this wait is over.
    co_await engine::NextFrame{};
    GetGameObject().SetActive(false);
}

void DeactivateOnStart::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "skipOneFrame", skipOneFrame);
}

ENGINE_REGISTER_TYPE(DeactivateOnStart, "DeactivateOnStart", "Behaviour")
