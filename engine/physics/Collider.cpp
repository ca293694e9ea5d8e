#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

ENGINE_REGISTER_TYPE(engine::Collider, "Collider", "Behaviour")

namespace engine {

void Collider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    // A registered collider changes lists: it leaves its pairs and enters as what it now is.
    bool registered = physicsIndex >= 0;
    if (registered) PhysicsWorld::Get().Remove(*this);
    isTrigger = value;
    if (registered) PhysicsWorld::Get().Add(*this);
    ShapeChanged();
}

void Collider::SetNavigation(NavigationRole value) {
    if (navigation == value) return;
    bool shaped = navigation != NavigationRole::None;
    navigation = value;
    if (shaped || navigation != NavigationRole::None) PhysicsWorld::Get().NavigationChanged();
}

void Collider::ShapeChanged() {
    footprintPose = 0;
    if (navigation != NavigationRole::None) PhysicsWorld::Get().NavigationChanged();
}

Footprint Collider::WorldFootprint() const {
    const Transform& t = GetTransform();
    if (footprintPose != t.PoseVersion()) {
        footprint = ComputeFootprint(t.LocalToWorldMatrix());
        footprintPose = t.PoseVersion();
    }
    return footprint;
}

void Collider::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "center", center);
    // The subclass's shape fields follow.
    if (v.IsReading()) footprintPose = 0;
}

void Collider::VisitVolumeFields(FieldVisitor& v) {
    Field(v, "isTrigger", isTrigger);
    Field(v, "navigation", navigation);
}

// Gates are part of the mesh whether open or closed, so only their coming and going changes it; ground and
// obstacles shape it while they are enabled.
void Collider::Awake() {
    if (navigation == NavigationRole::Gate) PhysicsWorld::Get().NavigationChanged();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    if (navigation == NavigationRole::Ground || navigation == NavigationRole::Obstacle) {
        PhysicsWorld::Get().NavigationChanged();
    }
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    if (navigation == NavigationRole::Ground || navigation == NavigationRole::Obstacle) {
        PhysicsWorld::Get().NavigationChanged();
    }
}

void Collider::OnDestroy() {
    if (navigation == NavigationRole::Gate) PhysicsWorld::Get().NavigationChanged();
}

}  // namespace engine
