#pragma once
// The kinematic body of a walking character: an upright cylinder that moves only when told to, slides along
// static bodies (walls, buildings, closed gates) without passing through them, steps onto ledges up to its
// step offset, and stands on the highest static body below it or on the city's ground. One that stands within a
// body (its centre inside the outline, its feet below the top) leaves it by the shorter way: lifted onto the
// top, or pushed out through the nearest side. Characters never block each other: the controller, and every
// collider on its object or beneath it, is a character's body (see ICharacterMover), and so is the collider of
// a person whose controller is switched off while it walks by navigation. Triggers see it as a body.
#include "engine/physics/Collider.h"
#include "engine/physics/ICharacterMover.h"

namespace engine {

class CharacterController : public Collider, public ICharacterMover {
public:
    enum CollisionFlags : unsigned { None = 0, Sides = 1, Below = 4 };

    CharacterController() = default;

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float value) { stepOffset = value; }
    // Whether other bodies collide with this one. Characters never block each other here, so the flag is
    // kept for the game to read; triggers see the controller either way.
    bool DetectCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value) { detectCollisions = value; }

    // What the last move did, per second of the frame it ran in (zero in a frame of no time).
    Vector3 Velocity() const { return velocity; }
    // Standing on the ground or a body after the last move.
    bool IsGrounded() const { return grounded; }

    // Moves by a displacement, sliding along what is in the way; no gravity. Returns the sides it touched.
    unsigned Move(const Vector3& motion);
    // Moves at a horizontal speed (the y part is ignored) for the frame time, falling under the world's
    // gravity while it is in the air. A frame of no time moves nothing. Returns IsGrounded.
    bool SimpleMove(const Vector3& speed);

    bool IsBody() const override { return true; }
    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    Footprint ComputeFootprint(const Matrix4x4& localToWorld) const override;

private:
    struct Shape {
        Vector2 ground;  // centre on the ground plane
        float radius;
        float halfHeight;
        float feet;
    };
    Shape ShapeOf(const Matrix4x4& m) const;

    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    bool detectCollisions = true;
    Vector3 velocity;
    bool grounded = false;
    float fallSpeed = 0;
};

}  // namespace engine
