#pragma once
// Deactivates its object at its first frame, or one frame later with skipOneFrame.
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

class DeactivateOnStart : public engine::Behaviour {
public:
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    bool SkipOneFrame() const { return skipOneFrame; }
    void SetSkipOneFrame(bool value) { skipOneFrame = value; }

private:
    engine::Routine DeactivateNextFrame();

    bool skipOneFrame = true;
};
