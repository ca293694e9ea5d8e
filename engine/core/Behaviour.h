#pragma once
// A component with an enabled flag and the lifecycle callbacks. The engine calls them; an error raised in one
// is logged and ends that callback only.
#include <string>

#include "engine/core/GameObject.h"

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

    void VisitFields(FieldVisitor& v) override;

protected:
    Behaviour() = default;

private:
    friend class World;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;  // OnEnable ran and OnDisable has not
    int updateIndex = -1;
};

}  // namespace engine
