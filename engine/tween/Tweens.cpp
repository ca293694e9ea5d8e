/*
 * Builds the tweens that drive transforms, materials and bare floats, and passes requests to end
 * or count tweens on to the TweenManager. A typical factory has the manager create a core, gives
 * it a getter and a setter, names the driven object as target and returns a Tween handle to that
 * core. The transform and material lambdas hold a Ref and plain values by copy, because they run
 * after the factory has returned. The getter runs when the tween starts, not here, so changes made
 * to the object before then count.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/tween/OffsetTweenCore.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/PunchCurve.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/WaitCore.h"

namespace engine {
namespace {

// The transform properties a tween can drive. Getters and setters are called only while the transform is
// alive: a tween checks its target before every step.
enum Property { WorldPosition, LocalPosition, LocalScale };

// The property travels as a plain int, and any value other than the two positions falls through to
// the scale, so a new enumerator needs its own case here and in Write.
Vector3 Read(const Ref<Transform>& t, int property) {
    switch (property) {
        case WorldPosition:
            return t->Position();
        case LocalPosition:
            return t->LocalPosition();
        default:
            return t->LocalScale();
    }
}

// Must pair each property with the same one as Read: a tween takes its start through Read and puts
// every blended value back through Write, so a mismatch would make the object jump at the first
// step.
void Write(const Ref<Transform>& t, int property, const Vector3& v) {
    switch (property) {
        case WorldPosition:
            t->SetPosition(v);
            break;
        case LocalPosition:
            t->SetLocalPosition(v);
            break;
        default:
            t->SetLocalScale(v);
            break;
    }
}

// Shared by the move and scale tweens. It asks the world for the manager itself because
// Tweens::Manager is private to the class and this is a free function.
Tween TransformTween(const char* kind, Transform& transform, int property, const Vector3& end, float duration) {
    Ref<Transform> t(&transform);
    auto& core = World::Get().Module<TweenManager>().Create<ValueTweenCore<Vector3>>(
        kind, [t, property] { return Read(t, property); },
        [t, property](const Vector3& v) { Write(t, property, v); }, end, duration);
    core.SetTarget(&transform);
    return Tween(core);
}

// Tweens a single float, so that tweens of different axes can run on one transform at the same
// time.
Tween ScaleAxis(const char* kind, Transform& transform, int axis, float end, float duration) {
    Ref<Transform> t(&transform);
    auto& core = World::Get().Module<TweenManager>().Create<ValueTweenCore<float>>(
        kind, [t, axis] { return t->LocalScale()[axis]; },
        [t, axis](const float& v) {
            // The scale is read afresh at each step and only one component replaced. Writing back
            // a scale remembered from the start would undo what a tween of another axis, or other
            // code, has set since.
            Vector3 scale = t->LocalScale();
            scale[axis] = v;
            t->SetLocalScale(scale);
        },
        end, duration);
    core.SetTarget(&transform);
    return Tween(core);
}

}  // namespace

// The getter just returns the captured from, so a relative tween works here too: from 2 and to 3
// then ends at 5. No target is set, so KillTarget finds this tween only if the caller adds one
// with SetTarget.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto& core = Manager().Create<ValueTweenCore<float>>(
        "float", [from] { return from; },
        [onUpdate = std::move(onUpdate)](const float& v) {
            // Calling an empty std::function throws, so a tween without a callback simply runs out
            // its time.
            if (onUpdate) onUpdate(v);
        },
        to, duration);
    return Tween(core);
}

// The wait itself writes nothing; the callback is the core's completion callback. Killing the
// tween therefore cancels the call, since a kill runs no callbacks.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto& core = Manager().Create<WaitCore>();
    // A negative delay counts as 0, and so does NaN, because the comparison is false for it.
    core.duration = delay > 0 ? delay : 0;
    core.ignoreTimeScale = ignoreTimeScale;
    core.onComplete = TweenCore::Share(std::move(callback));
    return Tween(core);
}

Sequence Tweens::NewSequence() { return Sequence(Manager().Create<SequenceCore>()); }

Tween Tweens::DoMove(Transform& transform, const Vector3& position, float duration) {
    return TransformTween("move", transform, WorldPosition, position, duration);
}

Tween Tweens::DoLocalMove(Transform& transform, const Vector3& localPosition, float duration) {
    return TransformTween("local move", transform, LocalPosition, localPosition, duration);
}

Tween Tweens::DoScale(Transform& transform, const Vector3& localScale, float duration) {
    return TransformTween("scale", transform, LocalScale, localScale, duration);
}

// One factor goes to all three axes: 2 ends at (2, 2, 2), whatever proportions the scale had at
// the start.
Tween Tweens::DoScale(Transform& transform, float uniformScale, float duration) {
    return DoScale(transform, Vector3(uniformScale, uniformScale, uniformScale), duration);
}

Tween Tweens::DoScaleX(Transform& transform, float x, float duration) {
    return ScaleAxis("scale x", transform, 0, x, duration);
}

Tween Tweens::DoScaleY(Transform& transform, float y, float duration) {
    return ScaleAxis("scale y", transform, 1, y, duration);
}

Tween Tweens::DoScaleZ(Transform& transform, float z, float duration) {
    return ScaleAxis("scale z", transform, 2, z, duration);
}

Tween Tweens::DoRotate(Transform& transform, const Vector3& eulerAngles, float duration, RotateMode mode) {
    return Rotate(transform, eulerAngles, duration, mode, false);
}

Tween Tweens::DoLocalRotate(Transform& transform, const Vector3& eulerAngles, float duration, RotateMode mode) {
    return Rotate(transform, eulerAngles, duration, mode, true);
}

// Blends the three Euler angles as a plain vector and builds a quaternion from them at each step.
// This keeps whole turns: in a mode other than Fast, going from 0 to 360 degrees on an axis spins
// once, though both ends are the same rotation.
Tween Tweens::Rotate(Transform& transform, const Vector3& eulerAngles, float duration, RotateMode mode, bool local) {
    Ref<Transform> t(&transform);
    // The getter and the setter both follow the same local flag, so the start is read in the space
    // that is written.
    auto& core = Manager().Create<ValueTweenCore<Vector3>>(
        local ? "local rotation" : "rotation",
        [t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); },
        [t, local](const Vector3& v) {
            if (local) {
                t->SetLocalRotation(Quaternion::Euler(v));
            } else {
                t->SetRotation(Quaternion::Euler(v));
            }
        },
        eulerAngles, duration);
    if (mode == RotateMode::Fast) {
        // Runs once the start is known and moves each end angle to the equivalent one nearest the
        // start. From 350 to 10 the difference is 20, so the end becomes 370 and the object turns
        // 20 degrees forward instead of 340 back. A relative tween skips this step, so an offset
        // of 360 is still a full turn in Fast mode.
        core.prepare = [](Vector3& start, Vector3& end) {
            for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + Math::DeltaAngle(start[axis], end[axis]);
        };
    }
    core.SetTarget(&transform);
    return Tween(core);
}

// Turns along the arc between two rotations instead of blending angles. With SetRelative the given
// rotation is applied after the start, and incremental loops restart, as turns do not add up.
Tween Tweens::DoRotateQuaternion(Transform& transform, const Quaternion& rotation, float duration) {
    Ref<Transform> t(&transform);
    auto& core = Manager().Create<ValueTweenCore<Quaternion>>(
        "rotation", [t] { return t->Rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, rotation,
        duration);
    core.SetTarget(&transform);
    return Tween(core);
}

Tween Tweens::DoLocalRotateQuaternion(Transform& transform, const Quaternion& localRotation, float duration) {
    Ref<Transform> t(&transform);
    auto& core = Manager().Create<ValueTweenCore<Quaternion>>(
        "local rotation", [t] { return t->LocalRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); },
        localRotation, duration);
    core.SetTarget(&transform);
    return Tween(core);
}

// Serves the punches whose value is a vector; property selects what Read and Write touch.
Tween Tweens::Punch(const char* kind, Transform& transform, const Vector3& punch, float duration, int vibrato,
                    float elasticity, int property) {
    Ref<Transform> t(&transform);
    // This is a callable that makes the curve, not the curve itself. It copies the parameters, so
    // it can still be called after this function has returned.
    auto curve = [punch, duration, vibrato, elasticity] { return PunchCurve(punch, duration, vibrato, elasticity); };
    auto& core = Manager().Create<OffsetTweenCore<Vector3, PunchCurve>>(
        kind, [t, property] { return Read(t, property); },
        [t, property](const Vector3& v) { Write(t, property, v); }, curve, duration);
    core.SetTarget(&transform);
    return Tween(core);
}

// Swings the local position, so the punch is measured in the parent's space and the object keeps
// following a moving parent.
Tween Tweens::DoPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                              float elasticity) {
    return Punch("punch position", transform, punch, duration, vibrato, elasticity, LocalPosition);
}

Tween Tweens::DoPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch("punch scale", transform, punch, duration, vibrato, elasticity, LocalScale);
}

// Cannot go through Punch, whose getter and setter deal in vectors: here the value is a
// quaternion, while the punch stays a vector of degrees.
Tween Tweens::DoPunchRotation(Transform& transform, const Vector3& punchDegrees, float duration, int vibrato,
                              float elasticity) {
    Ref<Transform> t(&transform);
    auto curve = [punchDegrees, duration, vibrato, elasticity] {
        return PunchCurve(punchDegrees, duration, vibrato, elasticity);
    };
    auto& core = Manager().Create<OffsetTweenCore<Quaternion, PunchCurve>>(
        "punch rotation", [t] { return t->LocalRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); },
        curve, duration);
    core.SetTarget(&transform);
    return Tween(core);
}

// Built like the rotation punch, on the local rotation, but with a ShakeCurve and a linear ease in
// place of the default.
Tween Tweens::DoShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                              float randomness, bool fadeOut) {
    Ref<Transform> t(&transform);
    auto curve = [strength, duration, vibrato, randomness, fadeOut] {
        return ShakeCurve(strength, duration, vibrato, randomness, fadeOut);
    };
    auto& core = Manager().Create<OffsetTweenCore<Quaternion, ShakeCurve>>(
        "shake rotation", [t] { return t->LocalRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); },
        curve, duration);
    core.ease = Ease::Linear;  // the curve's own moves are the shake; an ease would bunch them up
    core.SetTarget(&transform);
    return Tween(core);
}

Tween Tweens::DoShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    return DoShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween Tweens::DoPath(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                     int resolution) {
    return Path(transform, std::move(points), duration, type, resolution, false);
}

Tween Tweens::DoLocalPath(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                          int resolution) {
    return Path(transform, std::move(points), duration, type, resolution, true);
}

// The points are taken by value and moved on into the core, so the caller's list need not outlive
// the call. The local flag picks one property for reading and writing alike, and the points must
// be given in that same space.
Tween Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration, PathType type, int resolution,
                   bool local) {
    Ref<Transform> t(&transform);
    const int property = local ? LocalPosition : WorldPosition;
    auto& core = Manager().Create<PathTweenCore>(
        local ? "local path" : "path", [t, property] { return Read(t, property); },
        [t, property](const Vector3& v) { Write(t, property, v); }, std::move(points), duration, type, resolution);
    core.SetTarget(&transform);
    return Tween(core);
}

Tween Tweens::DoColor(Material& material, const Color& color, float duration) {
    return DoColor(material, color, Material::MainColor, duration);
}

// The name is turned into an id once, here. The steps then need no lookup by name, and the string
// behind the view may go away after the call.
Tween Tweens::DoColor(Material& material, const Color& color, std::string_view property, float duration) {
    Ref<Material> m(&material);
    const int id = Material::PropertyToID(property);
    auto& core = Manager().Create<ValueTweenCore<Color>>(
        "material colour", [m, id] { return m->GetColor(id); }, [m, id](const Color& c) { m->SetColor(id, c); },
        color, duration);
    core.SetTarget(&material);
    return Tween(core);
}

Tween Tweens::DoFade(Material& material, float alpha, float duration) {
    return DoFade(material, alpha, Material::MainColor, duration);
}

// Tweens only the alpha as a float. A DoColor on the same property writes the whole colour, alpha
// included, so while both run the one that steps later wins.
Tween Tweens::DoFade(Material& material, float alpha, std::string_view property, float duration) {
    Ref<Material> m(&material);
    const int id = Material::PropertyToID(property);
    auto& core = Manager().Create<ValueTweenCore<float>>(
        "material fade", [m, id] { return m->GetColor(id).a; },
        [m, id](const float& a) {
            // Takes the colour as it is now, so red, green and blue set by others since the last
            // step survive the write.
            Color c = m->GetColor(id);
            c.a = a;
            m->SetColor(id, c);
        },
        alpha, duration);
    core.SetTarget(&material);
    return Tween(core);
}

Tween Tweens::DoFloat(Material& material, float value, std::string_view property, float duration) {
    Ref<Material> m(&material);
    const int id = Material::PropertyToID(property);
    auto& core = Manager().Create<ValueTweenCore<float>>(
        "material float", [m, id] { return m->GetFloat(id); }, [m, id](const float& v) { m->SetFloat(id, v); },
        value, duration);
    core.SetTarget(&material);
    return Tween(core);
}

// Uses FindModule, which may give null, instead of Manager(): without a manager there are no
// tweens to end, and the answer is 0.
int Tweens::Kill(const TweenId& id) {
    auto* manager = World::Get().FindModule<TweenManager>();
    return manager ? manager->KillById(id) : 0;
}

int Tweens::KillTarget(const Object* target) {
    auto* manager = World::Get().FindModule<TweenManager>();
    return manager ? manager->KillByTarget(target) : 0;
}

int Tweens::KillAll() {
    auto* manager = World::Get().FindModule<TweenManager>();
    return manager ? manager->KillAll() : 0;
}

// The null test comes first, so without a manager the answer is false and nothing is dereferenced.
bool Tweens::IsTweening(const TweenId& id, bool onlyPlaying) {
    auto* manager = World::Get().FindModule<TweenManager>();
    return manager && manager->IsTweening(id, onlyPlaying);
}

int Tweens::ActiveCount() {
    auto* manager = World::Get().FindModule<TweenManager>();
    return manager ? manager->ActiveCount() : 0;
}

}  // namespace engine
