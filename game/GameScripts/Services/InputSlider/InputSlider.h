#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/InputSlider/IInputSlider.h"

class ICameraManager;
class IInputController;

// Not a service: a scene behaviour that whoever needs a drag per frame reads directly.
class InputSlider : public engine::Behaviour, public IInputSlider {
public:
    engine::Vector3 Axis() const override { return axis; }

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IInputController> controller, ICameraManager* cameras);

    float speed = 3.0f;
    // The share of the way to the new value the axis moves each frame, 0 to 1.
    float smoothness = 0.25f;
    float camZ = 5.0f;
    engine::Vector3 lastPosition;
    engine::Ref<IInputController> inputController;
    ICameraManager* cameraManager = nullptr;
    engine::Vector3 axis;
};
