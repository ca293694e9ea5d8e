#include "engine/render/Renderer.h"

#include "engine/assets/AssetField.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/RenderSystem.h"

ENGINE_REGISTER_TYPE(engine::Renderer, "Renderer", "Behaviour")

namespace engine {

Bounds Renderer::LocalBounds() const { return Bounds(Vector3::Zero, size); }

Bounds Renderer::GetBounds() const {
    Bounds local = LocalBounds();
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    // The world box of a transformed box: each world extent sums the absolute contributions of the axes.
    Vector3 e = local.extents;
    Vector3 extents{Math::Abs(m(0, 0)) * e.x + Math::Abs(m(0, 1)) * e.y + Math::Abs(m(0, 2)) * e.z,
                    Math::Abs(m(1, 0)) * e.x + Math::Abs(m(1, 1)) * e.y + Math::Abs(m(1, 2)) * e.z,
                    Math::Abs(m(2, 0)) * e.x + Math::Abs(m(2, 1)) * e.y + Math::Abs(m(2, 2)) * e.z};
    Bounds world;
    world.center = m.MultiplyPoint3x4(local.center);
    world.extents = extents;
    return world;
}

void Renderer::SetSharedMaterial(Material* material) {
    // Handing back the renderer's own copy (what SharedMaterial reads once there is one) keeps it.
    if (material != nullptr && material == instance.get()) return;
    shared = material;
    instance.reset();
}

Material* Renderer::GetMaterial() {
    if (instance) return instance.get();
    Material* source = shared.Get();
    if (!source) return nullptr;
    instance = source->Copy();
    instance->SetName(source->Name() + " (Instance)");
    return instance.get();
}

namespace {

// A world without a mesh yet builds one from scratch when it first needs it.
void NavigationGroundChanged() {
    if (auto* mesh = World::Get().FindModule<NavMesh>()) mesh->MarkSourcesChanged();
}

}  // namespace

void Renderer::GroundChanged(bool flagChanged) {
    if ((navigationGround || flagChanged) && IsActiveAndEnabled()) NavigationGroundChanged();
}

void Renderer::OnEnable() {
    RenderSystem::Get().Add(*this);
    if (navigationGround) NavigationGroundChanged();
}

void Renderer::OnDisable() {
    visible = false;
    if (auto* system = World::Get().FindModule<RenderSystem>()) system->Remove(*this);
    if (navigationGround) NavigationGroundChanged();
}

void Renderer::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "shape", shape);
    Field(v, "size", size);
    Field(v, "navigationGround", navigationGround);
    AssetField(v, "sharedMaterial", shared);
    if (v.IsReading()) instance.reset();
}

}  // namespace engine
