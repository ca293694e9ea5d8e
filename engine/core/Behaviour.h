#pragma once
// A component with an enabled flag and the lifecycle callbacks. The engine calls them; an error raised in one
// is logged and ends that callback only.
#include <string>

#include "engine/core/FrameCallbacks.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled; }
    // OnEnable / OnDisable run only on a real transition while the object is active in the hierarchy.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Runs the routine on this behaviour up to its first wait. Its routines end when the object is deactivated
    // or destroyed (not when only the behaviour is disabled). On an inactive object nothing starts and an
    // error is logged.
    RoutineHandle StartRoutine(Routine routine, std::string debugName = {});
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    void VisitFields(FieldVisitor& v) override;

protected:
    Behaviour() = default;

private:
    friend class ObjectLifecycle;
    friend void SetFrameCallbacks(Behaviour& behaviour, FrameCallbackSet callbacks);
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;  // OnEnable ran and OnDisable has not
    FrameCallbackSet frameCallbacks = AllFrameCallbacks;  // the lists of callers it joins while live
    int passIndex[FrameCallbackCount] = {-1, -1, -1, -1};  // its place in each of those lists
    static_assert(FrameCallbackCount == 4, "every list place starts as none");
};

}  // namespace engine
