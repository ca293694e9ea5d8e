#pragma once
// A shape on an object that takes part in the physics of the flat city: a trigger volume that reports the
// bodies that come and go, or a body (any collider that is not a trigger) that triggers see and that stops
// walking characters unless it is part of a character itself. A collider takes part while it is enabled and its
// object is active.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Footprint.h"

namespace engine {

class Collider : public Behaviour {
public:
    // What the navigation mesh makes of the collider: ground to walk on, an obstacle cut out of it, or a gate:
    // an obstacle that blocks paths only while its collider is enabled and its object active (it is closed).
    enum class NavigationRole { None = 0, Ground = 1, Obstacle = 2, Gate = 3 };

    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    NavigationRole Navigation() const { return navigation; }
    void SetNavigation(NavigationRole value);

    // A body is what triggers report and what stops characters, unless it is a character's body itself
    // (PhysicsWorld::IsCharacterBody); character controllers are bodies whatever the trigger flag says.
    virtual bool IsBody() const { return !isTrigger; }
    // The outline on the ground, from the transform as it is now (kept while neither the pose nor the shape
    // changes).
    Footprint WorldFootprint() const;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    virtual Footprint ComputeFootprint(const Matrix4x4& localToWorld) const = 0;
    // The trigger flag and the navigation role, for the plain volumes (a character controller has neither).
    void VisitVolumeFields(FieldVisitor& v);
    // A change of shape or role: the navigation mesh is rebuilt from colliders that shape it.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    Vector3 center;
    bool isTrigger = false;
    NavigationRole navigation = NavigationRole::None;
    int physicsIndex = -1;  // place in the physics world's list while registered
    mutable Footprint footprint;
    mutable std::uint64_t footprintPose = 0;  // the transform's pose version it was computed at; 0: none
};

template <>
struct EnumTraits<Collider::NavigationRole> : EnumRange<0, 3> {};

}  // namespace engine
