#include "engine/physics/CharacterController.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_TYPE(engine::CharacterController, "CharacterController", "Collider")

namespace engine {
namespace {

// Feet this close above what they stand on still count as standing.
constexpr float GroundContact = 0.01f;
// Pushes out of several bodies at once settle within a few rounds; more would only chase rounding.
constexpr int ResolveRounds = 4;
// Longer moves are teleports in disguise and would take a great many steps.
constexpr float MaxMove = 10000.0f;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void CharacterController::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CharacterController::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    Field(v, "radius", radius);
    Field(v, "height", height);
    Field(v, "stepOffset", stepOffset);
    Field(v, "detectCollisions", detectCollisions);
}

void CharacterController::Awake() {
    Collider::Awake();
    PhysicsWorld::Get().CharactersChanged();
}

void CharacterController::OnDestroy() {
    Collider::OnDestroy();
    PhysicsWorld::Get().CharactersChanged();
}

void CharacterController::OnEnable() {
    // Enabling after a teleport starts a fresh fall; the overlaps are found again at the next physics step.
    fallSpeed = 0;
    grounded = false;
    velocity = Vector3::Zero;
    Collider::OnEnable();
}

CharacterController::Shape CharacterController::ShapeOf(const Matrix4x4& m) const {
    Vector3 c = m.MultiplyPoint3x4(Center());
    Vector3 scale = m.LossyScale();
    Shape s;
    s.ground = Flat(c);
    s.radius = Math::Abs(radius) * Math::Abs(scale.x);
    s.halfHeight = Math::Max(Math::Abs(height) * Math::Abs(scale.y) * 0.5f, s.radius);
    s.feet = c.y - s.halfHeight;
    return s;
}

Footprint CharacterController::ComputeFootprint(const Matrix4x4& m) const {
    Shape s = ShapeOf(m);
    return Footprint::Circle(s.ground, s.radius, s.feet, s.feet + 2 * s.halfHeight);
}

unsigned CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Move was called on the character controller of '{}', which is not active and enabled.",
                     Name());
        return None;
    }
    if (!IsFinite(motion) || Flat(motion).Magnitude() > MaxMove) {
        Log::Error("The character controller of '{}' was asked to move by {}; it stays where it is (teleport by "
                   "disabling it, setting the position and enabling it).",
                   Name(), motion.ToString());
        return None;
    }
    Transform& transform = GetTransform();
    Matrix4x4 m = transform.LocalToWorldMatrix();
    Vector3 startPosition = m.GetPosition();
    Shape s = ShapeOf(m);
    Vector2 start = s.ground;
    Vector2 step = Flat(motion);
    float r = s.radius;

    // Everything the circle could meet on its way, split into what blocks it and what it can stand on.
    Vector2 reach(r + 0.01f, r + 0.01f);
    PhysicsWorld& physics = PhysicsWorld::Get();
    std::vector<const Collider*> colliders;
    std::vector<Footprint> outlines;
    physics.FindStaticBodies(Vector2::Min(start, start + step) - reach, Vector2::Max(start, start + step) + reach,
                             colliders, outlines);
    std::vector<Footprint> walls;
    std::vector<Footprint> floors;
    float head = s.feet + 2 * s.halfHeight;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Its own colliders are a character's body; this also covers one put beneath it since the last step.
        if (colliders[i]->GetTransform().IsChildOf(transform)) continue;
        const Footprint& f = outlines[i];
        if (f.top <= s.feet + stepOffset) {
            floors.push_back(f);
        } else if (f.bottom < head) {
            // Standing within a body (put into it, say sunk into the ground's box): it leaves by the shorter
            // way, up onto the top or out through the nearest side.
            Vector2 out;
            bool within = f.Contains(start) && f.PushOut(start, r, out);
            if (within && f.top - s.feet <= out.Magnitude()) {
                floors.push_back(f);
            } else {
                walls.push_back(f);
            }
        }
    }

    unsigned flags = None;
    Vector2 position = start;
    auto resolve = [&] {
        for (int round = 0; round < ResolveRounds; ++round) {
            bool pushed = false;
            for (const Footprint& wall : walls) {
                Vector2 push;
                if (wall.PushOut(position, r, push)) {
                    position += push;
                    pushed = true;
                    flags |= Sides;
                }
            }
            if (!pushed) break;
        }
    };
    // Steps of at most half the radius keep the centre on the near side of any wall, however thin, so the
    // push out of it is always back the way it came.
    float length = step.Magnitude();
    float maxStep = Math::Max(r * 0.5f, 0.01f);
    int steps = Math::Max(1, static_cast<int>(std::ceil(length / maxStep)));
    for (int i = 0; i < steps; ++i) {
        position += step / static_cast<float>(steps);
        resolve();
    }

    float floor = physics.GroundHeight();
    Footprint body = Footprint::Circle(position, r, 0, 0);
    for (const Footprint& f : floors) {
        if (f.top > floor && Footprint::Overlap(body, f)) floor = f.top;
    }
    float feet = s.feet + motion.y;
    if (feet <= floor) {
        feet = floor;
        flags |= Below;
    }
    grounded = (flags & Below) != 0 || feet - floor <= GroundContact;

    Vector3 moved(position.x - start.x, feet - s.feet, position.y - start.y);
    Vector3 endPosition = startPosition + moved;
    transform.SetPosition(endPosition);
    float dt = Time::DeltaTime();
    velocity = dt > 0 ? moved / dt : Vector3::Zero;
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::DeltaTime();
    if (!(dt > 0) || !IsActiveAndEnabled()) {
        if (!IsActiveAndEnabled()) {
            Log::Warning("SimpleMove was called on the character controller of '{}', which is not active and "
                         "enabled.",
                         Name());
        }
        velocity = Vector3::Zero;
        return grounded;
    }
    if (grounded) fallSpeed = 0;
    fallSpeed += PhysicsWorld::Get().Gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed * dt, speed.z * dt));
    if (grounded) fallSpeed = 0;
    return grounded;
}

}  // namespace engine
