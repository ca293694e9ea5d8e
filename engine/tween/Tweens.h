#pragma once
// Making, finding and ending tweens. Every tween starts playing at once: it first steps in the next tween
// phase of the frame loop (after Update and the routines), reads its start value when it starts (after its
// delay), and ends itself when complete. Defaults: out-quad ease, scaled time.
//
// A new kind of target needs only a getter and a setter, and the object they act on as target:
//     Ref<CanvasGroup> g(&group);
//     Tweens::To<float>([g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, 0.0f, 0.3f)
//         .SetTarget(&group);
// KillTarget then finds it, and it ends silently once the object is destroyed: the getter and setter are
// never called after that.
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

struct Color;
class Material;
class Transform;

class Tweens {
public:
    // --- any value: floats, vectors, colours (blended) and quaternions (turned along the arc) ---
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue, float duration) {
        return Tween(Manager().Create<ValueTweenCore<T>>("value", std::move(getter), std::move(setter), endValue,
                                                         duration));
    }
    // A float that exists only in the tween: each step hands the current value to onUpdate.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls back once after the delay: on scaled time like every tween, or with ignoreTimeScale on unscaled
    // time, so that it also fires while the game is paused.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static Sequence NewSequence();

    // --- transforms (the transform is the target) ---
    static Tween DoMove(Transform& transform, const Vector3& position, float duration);
    static Tween DoLocalMove(Transform& transform, const Vector3& localPosition, float duration);
    static Tween DoRotate(Transform& transform, const Vector3& eulerAngles, float duration,
                          RotateMode mode = RotateMode::Fast);
    // Euler angles blend one by one, so an overshooting ease overshoots each angle.
    static Tween DoLocalRotate(Transform& transform, const Vector3& eulerAngles, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Tween DoRotateQuaternion(Transform& transform, const Quaternion& rotation, float duration);
    static Tween DoLocalRotateQuaternion(Transform& transform, const Quaternion& localRotation, float duration);
    static Tween DoScale(Transform& transform, const Vector3& localScale, float duration);
    static Tween DoScale(Transform& transform, float uniformScale, float duration);
    static Tween DoScaleX(Transform& transform, float x, float duration);
    static Tween DoScaleY(Transform& transform, float y, float duration);
    static Tween DoScaleZ(Transform& transform, float z, float duration);
    // Punches swing away along the punch and back, dying out, and end exactly where they began. vibrato is
    // swings per second; elasticity (0 to 1) how far each swing back passes the start.
    static Tween DoPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    static Tween DoPunchRotation(Transform& transform, const Vector3& punchDegrees, float duration,
                                 int vibrato = 10, float elasticity = 1.0f);
    static Tween DoPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
    // Shakes the local rotation by up to strength degrees per axis in random directions, then returns to it.
    static Tween DoShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    static Tween DoShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    // From where the object is when the tween starts through the points, at an even speed.
    static Tween DoPath(Transform& transform, std::vector<Vector3> points, float duration,
                        PathType type = PathType::Linear, int resolution = 10);
    static Tween DoLocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                             PathType type = PathType::Linear, int resolution = 10);

    // --- materials (the material is the target), by property name or the main colour ---
    static Tween DoColor(Material& material, const Color& color, float duration);
    static Tween DoColor(Material& material, const Color& color, std::string_view property, float duration);
    // Only the alpha changes; the colour may change meanwhile.
    static Tween DoFade(Material& material, float alpha, float duration);
    static Tween DoFade(Material& material, float alpha, std::string_view property, float duration);
    static Tween DoFloat(Material& material, float value, std::string_view property, float duration);

    // --- finding and ending; each acts on top-level tweens and sequences (what a sequence holds is its own) ---
    // End without completing and without callbacks; safe from inside the callbacks of the tweens they end.
    static int Kill(const TweenId& id);
    static int KillTarget(const Object* target);
    static int KillAll();
    static bool IsTweening(const TweenId& id, bool onlyPlaying = false);
    static int ActiveCount();

    static float Evaluate(Ease ease, float time, float duration = 1.0f,
                          float overshootOrAmplitude = Easing::DefaultOvershoot, float period = Easing::DefaultPeriod) {
        return Easing::Evaluate(ease, time, duration, overshootOrAmplitude, period);
    }

private:
    static TweenManager& Manager() { return World::Get().Module<TweenManager>(); }
    static Tween Rotate(Transform& transform, const Vector3& eulerAngles, float duration, RotateMode mode,
                        bool local);
    static Tween Punch(const char* kind, Transform& transform, const Vector3& punch, float duration, int vibrato,
                       float elasticity, int property);
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                      int resolution, bool local);
};

}  // namespace engine
