#pragma once
// A virtual camera of the rig: a pose the brain can show, with a priority, a follow target and a lens. The rig
// places it each frame: on its dolly path when it has one (looking at the target, if any), else behind its
// target when it has a position composer, else where its object stands.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rig/DollyPath.h"
#include "engine/rig/PositionComposer.h"

namespace engine {

class RigCamera : public Behaviour {
public:
    RigCamera() = default;

    int Priority() const { return priority; }
    // Setting the priority, even to the value it had, makes this camera the most recent among equals.
    void SetPriority(int value);
    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* target) { follow = target; }
    // Vertical, in degrees, given to the brain's camera while this camera is shown.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    PositionComposer* Composer() const { return GetComponent<PositionComposer>(); }
    DollyPath* Dolly() const { return GetComponent<DollyPath>(); }

    // Which live camera was prioritised or enabled last; the brain breaks priority ties with it.
    std::uint64_t Recency() const { return recency; }
    // The next placement goes straight to where the camera should be, without damping (as after enabling).
    void PlaceAnew() { needsPlacement = true; }
    // The rig's per-frame placement, on unscaled time.
    void UpdatePlacement(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    int priority = 10;
    Ref<Transform> follow;
    float fieldOfView = 60;
    std::uint64_t recency = 0;
    bool needsPlacement = true;
};

}  // namespace engine
