#include "engine/draw/DrawListBuilder.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

constexpr float ShadowLift = 0.02f;       // above the ground it lies on, so it does not flicker into it
constexpr float ShadowRadiusFactor = 1.4f;  // of the walker's radius

bool KnownShape(Renderer::Shape shape) {
    return shape >= Renderer::Shape::Cube && shape <= Renderer::Shape::Quad;
}

// The material's emission: a colour "_Emission", or a float "_Emission" that brightens the main colour.
Color EmissionOf(const Material& material, const Color& color) {
    static const int id = Material::PropertyToID("_Emission");
    if (!material.HasProperty(id)) return Color(0, 0, 0, 0);
    Color c = material.GetColor(id);
    if (c.r != 0 || c.g != 0 || c.b != 0) return Color(c.r, c.g, c.b, 0);
    float f = material.GetFloat(id);
    return Color(color.r * f, color.g * f, color.b * f, 0);
}

}  // namespace

DrawBatch& DrawListBuilder::BatchFor(DrawList& list, Renderer::Shape shape, const Material* material) {
    for (DrawBatch& b : list.batches) {
        if (b.shape == shape && b.material == material) return b;
    }
    DrawBatch& b = list.batches.emplace_back();
    b.shape = shape;
    b.material = material;
    return b;
}

void DrawListBuilder::Build(const Camera& camera, DrawList& list) {
    list.batches.clear();
    list.shadows.clear();
    list.lines.clear();
    list.view = camera.WorldToCameraMatrix();
    list.projection = camera.ProjectionMatrix();
    const RenderSettings& settings = RenderSettings::Get();
    list.fog = settings.Fog();
    list.fogStart = settings.FogStartDistance();
    list.fogEnd = settings.FogEndDistance();

    const std::array<Plane, 6> planes = camera.FrustumPlanes();
    const Vector3 eye = camera.GetTransform().Position();
    const float shadowDistance = settings.ShadowDistance();
    shadowed.clear();
    for (const Renderer* r : RenderSystem::Get().Renderers()) {
        // Sprites, lines and trails are drawn by their own kinds, not as shapes.
        if (typeid(*r) != typeid(Renderer)) continue;
        if (!r->IsActiveAndEnabled()) continue;
        if (!Camera::TestPlanesAABB(planes, r->GetBounds())) continue;

        const Material* material = r->SharedMaterial();
        Renderer::Shape shape = r->PrimitiveShape();
        if (!material || !KnownShape(shape)) {
            if (warned.insert(r->GetInstanceID()).second) {
                Log::Warning("Renderer on '{}' has {}; it is drawn as a magenta box.", r->GetGameObject().Name(),
                             !material ? "no material" : "no shape that can be drawn");
            }
            material = nullptr;
            shape = Renderer::Shape::Cube;
        }
        const Transform& t = r->GetTransform();
        ShapeInstance instance;
        instance.model = t.LocalToWorldMatrix() * Matrix4x4::Scale(r->Size());
        if (material) {
            instance.color = material->GetColor();
            instance.emission = EmissionOf(*material, instance.color);
        } else {
            instance.color = Lighting::Magenta;
        }
        BatchFor(list, shape, material).instances.push_back(instance);

        // A walker's shadow lies at its feet: the origin of the object that has the character controller.
        const CharacterController* walker = r->GetGameObject().GetComponentInParent<CharacterController>();
        if (!walker || !shadowed.insert(walker).second) continue;
        const Transform& feet = walker->GetTransform();
        Vector3 at = feet.Position();
        if (Vector3::Distance(at, eye) > shadowDistance) continue;
        Vector3 scale = feet.LossyScale();
        float radius = walker->Radius() * ShadowRadiusFactor * Math::Max(Math::Abs(scale.x), Math::Abs(scale.z));
        ShapeInstance shadow;
        shadow.model = Matrix4x4::Translate(at + Vector3(0, ShadowLift, 0)) *
                       Matrix4x4::Scale(Vector3(2 * radius, 1, 2 * radius));
        shadow.color = Color(0, 0, 0, Lighting::ShadowAlpha);
        list.shadows.push_back(shadow);
    }

    for (const DebugLines::Line& line : DebugLines::Get().Lines()) list.lines.push_back({line.start, line.end, line.color});
}

}  // namespace engine
