/*
 * Turns the enabled renderers into one frame's draw list. Build empties the list, takes over the
 * view and fog, then walks the renderers once: plain shapes are culled and gathered into batches,
 * while sprites, lines and trails go to helpers that write triangles into the strips or the
 * pictures. Afterwards translucent batches are moved last, and particles and debug lines are
 * added. The build counter links one frame to the next: a trail keeps its points only while
 * successive builds meet its renderer.
 */
#include "engine/draw/DrawListBuilder.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/particles/ParticleModule.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/draw/SpriteLook.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float ShadowLift = 0.02f;       // above the ground it lies on, so it does not flicker into it
constexpr float ShadowRadiusFactor = 1.4f;  // of the walker's radius
constexpr float TrailStep = 0.05f;  // a trail records a new point once its object has moved this far

// Relies on the drawable shapes lying between Cube and Quad in the enum. A shape with a value
// beyond Quad counts as unknown until this bound is moved.
bool KnownShape(Renderer::Shape shape) {
    return shape >= Renderer::Shape::Cube && shape <= Renderer::Shape::Quad;
}

// The material's emission: a colour "_Emission", or a float "_Emission" that brightens the main colour.
Color EmissionOf(const Material& material, const Color& color) {
    static const int id = Material::PropertyToID("_Emission");
    if (!material.HasProperty(id)) return Color(0, 0, 0, 0);
    Color c = material.GetColor(id);
    // A colour of pure black is taken to mean that the property holds a float, which is read next.
    // For example, 0.5 on a main colour of (0.2, 0.4, 0.6) adds (0.1, 0.2, 0.3).
    if (c.r != 0 || c.g != 0 || c.b != 0) return Color(c.r, c.g, c.b, 0);
    float f = material.GetFloat(id);
    return Color(color.r * f, color.g * f, color.b * f, 0);
}

// Two triangles a b c and a c d.
void Quad(DrawList& list, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& ca,
          const Color& cb, const Color& cc, const Color& cd) {
    // The corners must go round the quad in order. There are no indices, so the shared corners a
    // and c are written twice, which makes six vertices a quad.
    list.strips.insert(list.strips.end(), {{a, ca}, {b, cb}, {c, cc}, {a, ca}, {c, cc}, {d, cd}});
}

}  // namespace

// Finds the batch by a linear search or appends a new one. Appending may move the vector's
// contents, so the returned reference holds only until the next call; Build uses it at once. A
// null material is a key like the others, so the magenta boxes share one batch.
DrawBatch& DrawListBuilder::BatchFor(DrawList& list, Renderer::Shape shape, const Material* material) {
    for (DrawBatch& b : list.batches) {
        if (b.shape == shape && b.material == material) return b;
    }
    DrawBatch& b = list.batches.emplace_back();
    b.shape = shape;
    b.material = material;
    b.translucent = material && material->GetColor().a < 1;
    return b;
}

void DrawListBuilder::Build(const Camera& camera, DrawList& list) {
    // Counted before anything else, because AddTrail and the clean-up of trails compare their
    // marks with this build's number.
    ++builds;
    list.batches.clear();
    list.shadows.clear();
    list.strips.clear();
    list.pictures.clear();
    list.pictureBatches.clear();
    list.lines.clear();
    list.view = camera.WorldToCameraMatrix();
    list.projection = camera.ProjectionMatrix();
    const RenderSettings& settings = RenderSettings::Get();
    list.fog = settings.Fog();
    list.fogStart = settings.FogStartDistance();
    list.fogEnd = settings.FogEndDistance();

    const std::array<Plane, 6> planes = camera.FrustumPlanes();
    const Vector3 eye = camera.GetTransform().Position();
    list.eye = eye;
    const float shadowDistance = settings.ShadowDistance();
    // Holds bare pointers that are only compared within one build, so it must not carry over to
    // the next.
    shadowed.clear();
    for (const Renderer* r : RenderSystem::Get().Renderers()) {
        if (!r->IsActiveAndEnabled()) continue;
        // Sprites, lines and trails are drawn by their own kinds, not as shapes. Lines and trails are in world
        // space whatever their object's pose, so they are not culled by their bounds.
        if (typeid(*r) != typeid(Renderer)) {
            if (auto* line = dynamic_cast<const LineRenderer*>(r)) {
                AddStrip(list, line->Positions(), line->Width(), line->ColorGradient(), eye);
            } else if (auto* trail = dynamic_cast<const TrailRenderer*>(r)) {
                AddTrail(list, *trail, eye);
            } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) {
                if (Camera::TestPlanesAABB(planes, r->GetBounds())) AddSprite(list, *sprite);
            }
            continue;
        }
        // Culling comes before the material check and the shadow, so a shape out of view neither
        // warns nor brings in its walker's shadow.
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
        // The size stands on the right so that it scales the unit shape along its own axes before
        // the object's matrix turns and places it.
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
        // A walker made of several renderers is entered at the first one met, and the others stop
        // here. It is entered even if it then proves too far away, which is the same answer for
        // all its parts.
        if (!walker || !shadowed.insert(walker).second) continue;
        const Transform& feet = walker->GetTransform();
        Vector3 at = feet.Position();
        if (Vector3::Distance(at, eye) > shadowDistance) continue;
        Vector3 scale = feet.LossyScale();
        // Takes the wider of the two horizontal scales, as the shadow is round. A radius of 0.5 at
        // scale 1 gives 0.7; the disc mesh has radius 0.5, so it is scaled by twice that, 1.4.
        float radius = walker->Radius() * ShadowRadiusFactor * Math::Max(Math::Abs(scale.x), Math::Abs(scale.z));
        ShapeInstance shadow;
        shadow.model = Matrix4x4::Translate(at + Vector3(0, ShadowLift, 0)) *
                       Matrix4x4::Scale(Vector3(2 * radius, 1, 2 * radius));
        shadow.color = Color(0, 0, 0, Lighting::ShadowAlpha);
        list.shadows.push_back(shadow);
    }

    // Translucent shapes blend over what lies behind them: after the opaque ones, each batch farthest first.
    auto opaque = std::stable_partition(list.batches.begin(), list.batches.end(),
                                        [](const DrawBatch& b) { return !b.translucent; });
    for (auto b = opaque; b != list.batches.end(); ++b) {
        // Squared distances give the same order without a root. The sort works within one batch;
        // the batches themselves stay in the order they were first met.
        std::sort(b->instances.begin(), b->instances.end(), [&eye](const ShapeInstance& x, const ShapeInstance& y) {
            return (x.model.GetPosition() - eye).SqrMagnitude() > (y.model.GetPosition() - eye).SqrMagnitude();
        });
    }

    // Added after the renderers' strips and into the same vertices, so particles are drawn over
    // lines, trails and plain sprites.
    AddParticles(list, camera);
    // Trails whose renderer was not met in this build have gone, or stopped drawing: they start afresh.
    std::erase_if(trails, [this](const auto& entry) { return entry.second.seen != builds; });

    for (const DebugLines::Line& line : DebugLines::Get().Lines()) list.lines.push_back({line.start, line.end, line.color});
}

void DrawListBuilder::AddSprite(DrawList& list, const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.GetSprite();
    if (!sprite) return;
    const Vector2 size = sprite->WorldSize();
    const Vector2 pivot = sprite->Pivot();
    // The pivot is a fraction of the size and lands on the object's origin: a width of 2 with
    // pivot 0.5 runs from -1 to 1, with pivot 0 from 0 to 2.
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x, y0 = -pivot.y * size.y, y1 = y0 + size.y;
    const Matrix4x4 m = renderer.GetTransform().LocalToWorldMatrix();
    const SpriteLook look = SpriteLook::Of(sprite, renderer.Color(), atlas);
    const Color c = look.color;
    const Vector3 a = m.MultiplyPoint3x4({x0, y0, 0}), b = m.MultiplyPoint3x4({x1, y0, 0});
    const Vector3 d = m.MultiplyPoint3x4({x1, y1, 0}), e = m.MultiplyPoint3x4({x0, y1, 0});
    // Plain quads join the strips, which are drawn before the pictures, so a pictured sprite
    // covers a plain one whichever was met first.
    if (!look.textured) {
        Quad(list, a, b, d, e, c, c, c, c);
        return;
    }
    // Only the last batch may grow, which keeps the sprites in the order they were met. Textures
    // A, A, B, A therefore give three batches, not two.
    if (list.pictureBatches.empty() || list.pictureBatches.back().texture != look.texture) {
        list.pictureBatches.push_back({look.texture, list.pictures.size(), 0});
    }
    const Rect& uv = look.uv;
    // Texture rows run downwards while the sprite's y runs up, so the two bottom corners take
    // YMax.
    const UiVertex ua{a, c, {uv.XMin(), uv.YMax()}}, ub{b, c, {uv.XMax(), uv.YMax()}};
    const UiVertex ud{d, c, {uv.XMax(), uv.YMin()}}, ue{e, c, {uv.XMin(), uv.YMin()}};
    list.pictures.insert(list.pictures.end(), {ua, ub, ud, ua, ud, ue});
    list.pictureBatches.back().count += 6;
}

// Records the object's path, drops points older than the trail's time and draws the rest from
// newest to oldest. Ages are in scaled time, so no point expires while that stands still.
void DrawListBuilder::AddTrail(DrawList& list, const TrailRenderer& renderer, const Vector3& eye) {
    Trail& trail = trails[renderer.GetInstanceID()];
    if (trail.seen + 1 != builds) trail.points.clear();  // new, or not met in the last build
    trail.seen = builds;
    const double now = Time::ScaledTime();
    const Vector3 at = renderer.GetTransform().Position();
    // The distance is measured from the last recorded point, not from the last frame: an object
    // moving 0.02 a frame is recorded on every third, at 0.06.
    if (trail.points.empty() || Vector3::Distance(trail.points.back().position, at) >= TrailStep) {
        trail.points.push_back({at, now});
    }
    while (!trail.points.empty() && now - trail.points.front().time > renderer.Time()) trail.points.pop_front();
    // The head is where the object is now: the gradient runs from it to the tail.
    scratch.clear();
    scratch.push_back(at);
    for (auto p = trail.points.rbegin(); p != trail.points.rend(); ++p) {
        // If the current position was recorded in this build, it is already the head and must not
        // be added twice.
        if (p == trail.points.rbegin() && p->position == at) continue;
        scratch.push_back(p->position);
    }
    AddStrip(list, scratch, renderer.Width(), renderer.ColorGradient(), eye);
}

void DrawListBuilder::AddStrip(DrawList& list, const std::vector<Vector3>& points, float width,
                               const Gradient& gradient, const Vector3& eye) {
    // Written as a negation so that a width that is not a number is refused along with zero and
    // negative ones.
    if (points.size() < 2 || !(width > 0)) return;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    // Points that all coincide have no length, and the gradient position below divides by it.
    if (total <= 0) return;
    float along = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], b = points[i];
        const float length = Vector3::Distance(a, b);
        if (length <= 0) continue;
        // Across the segment and square to the line of sight, so the strip shows its full width.
        Vector3 side = Vector3::Cross(b - a, eye - (a + b) * 0.5f);
        // When the eye is in line with the segment the cross product is zero and gives no
        // direction to widen in; seen end on, the segment is left out.
        if (side.SqrMagnitude() <= 0) continue;
        side = side.Normalized() * (width * 0.5f);
        // Colours follow length, not the number of points: with segments of 1 and 3, the shared
        // corner is coloured at 0.25 of the gradient.
        const Color ca = gradient.Evaluate(along / total);
        along += length;
        const Color cb = gradient.Evaluate(along / total);
        Quad(list, a - side, b - side, b + side, a + side, ca, cb, cb, ca);
    }
}

void DrawListBuilder::AddParticles(DrawList& list, const Camera& camera) {
    const ParticleModule* module = World::Get().FindModule<ParticleModule>();
    if (!module) return;
    const Transform& eye = camera.GetTransform();
    // One pair of axes serves all particles, so their quads lie parallel to the view plane rather
    // than each turning towards the eye.
    const Vector3 right = eye.Right(), up = eye.Up();
    for (const ParticleSystem* system : module->Systems()) {
        if (!system->IsActiveAndEnabled()) continue;
        for (const ParticleSystem::Particle& p : system->Particles()) {
            const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            Quad(list, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, p.color, p.color,
                 p.color, p.color);
        }
    }
}

}  // namespace engine
