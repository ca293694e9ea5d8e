#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/InputJoystick/IInputJoyStick.h"

class ICameraManager;
class IInputController;

// Follows the controller's flags in its Update, in the main camera's local space at camZ in front of it. The
// centre is pulled along a drag that goes beyond the radius (unless fixedInitialPosition), so that a change of
// direction answers at once.
class InputJoyStick : public engine::Behaviour, public IInputJoyStick {
public:
    engine::Vector2 GetAxis() const override;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Vector3 StartCamLocalPosition() const { return startCamLocalPosition; }

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IInputController> controller, ICameraManager* cameras);

    float radius = 1.0f;
    float camZ = 10.0f;
    bool fixedInitialPosition = false;
    // Negative: the axis follows the drag at once.
    float smoothness = -1.0f;
    engine::Vector3 startCamLocalPosition;
    engine::Vector3 dragLocalCamDirection;
    engine::Vector3 targetDragLocalCamDirection;
    engine::Ref<IInputController> inputController;
    ICameraManager* cameraManager = nullptr;
    bool warnedNoCamera = false;
};
