#pragma once
// An arrow that swings to and fro along an arc over multiplier zones, on unscaled time (it runs while the world
// is paused). The raw sweep position turns at 0 and 1 without being clamped there; the shown position is the
// designers' curve of it, clamped to [0, 1], and picks the multiplier.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimationCurve.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class TapOnTimeView : public engine::Behaviour {
public:
    struct MultiplierRange {
        // From and to, both included.
        engine::Vector2 normalizedRange;
        std::int32_t multiplier = 1;

        void VisitFields(engine::FieldVisitor& v);
    };

    void PlayArrow();
    void StopArrow() { isActive = false; }
    void ResetPosition() { normalizedPosition = 0; }
    // The shown position in [0, 1].
    float NormalizedPosition() const;
    // 1 at the middle of the arc, 0 at its ends.
    float Power() const;
    // The multiplier of the first range that holds the shown position; -1, with an error, when none does.
    std::int32_t GetCurrentMultiplier() const;
    // The point of the arc at t, in the arrow's parent's space.
    engine::Vector3 GetArcWorldPosition(float t) const;
    bool IsActive() const { return isActive; }

    void Start() override { PlayArrow(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void PlaceArrow();

    engine::Ref<engine::Image> arrow;
    engine::Ref<engine::Transform> arcStart;
    engine::Ref<engine::Transform> arcStop;
    float speed = 1;
    float arcHeight = 0;
    engine::AnimationCurve arrowEasing = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float rotationOffset = 0;
    std::vector<MultiplierRange> multipliers;
    float normalizedPosition = 0;
    bool isDirectionLeft = false;
    bool isActive = false;
};
