/*
 * Update moves a raw position to and fro while the arrow is active, and PlaceArrow turns it into a
 * place and a tilt on the arc. Drawing, Power and GetCurrentMultiplier all read the position
 * through NormalizedPosition, so the score matches what the player sees. Stopping the arrow leaves
 * the position as it is, so the result can be read afterwards.
 */
#include "game/AssetsHyperCasualTemplate/TapOnTime/Scripts/TapOnTimeView.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"
#include "game/GameScripts/Utilities/MathParabola.h"

void TapOnTimeView::MultiplierRange::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "normalizedRange", normalizedRange);
    engine::Field(v, "multiplier", multiplier);
}

void TapOnTimeView::PlayArrow() {
    normalizedPosition = 0;
    isActive = true;
}

// The clamp comes after the curve, so it catches both a raw position past the ends and a curve
// that overshoots.
float TapOnTimeView::NormalizedPosition() const { return engine::Math::Clamp01(arrowEasing.Evaluate(normalizedPosition)); }

float TapOnTimeView::Power() const {
    const float v = NormalizedPosition();
    // Two straight ramps meet at the middle: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
    return v <= 0.5f ? MathExtensions::Remap(v, 0.0f, 0.5f, 0.0f, 1.0f) : MathExtensions::Remap(v, 0.5f, 1.0f, 1.0f, 0.0f);
}

std::int32_t TapOnTimeView::GetCurrentMultiplier() const {
    const float v = NormalizedPosition();
    for (const MultiplierRange& range : multipliers) {
        // Both ends count, so on a shared border the earlier range wins: with 0 to 0.3 listed
        // before 0.3 to 1, a position of 0.3 takes the first. A gap between ranges leads to the
        // error below.
        if (range.normalizedRange.x <= v && v <= range.normalizedRange.y) return range.multiplier;
    }
    engine::Log::Error("The tap-on-time bar '{}' has no multiplier range that holds the position {}.", Name(), v);
    return -1;
}

engine::Vector3 TapOnTimeView::GetArcWorldPosition(float t) const {
    if (!arcStart || !arcStop) {
        engine::Log::Error("The tap-on-time bar '{}' has no arc ends set.", Name());
        return engine::Vector3::Zero;
    }
    // Local positions are used, so the arc fits the arrow only when both ends share the arrow's
    // parent.
    return MathParabola::Parabola(arcStart->LocalPosition(), arcStop->LocalPosition(), arcHeight, t);
}

void TapOnTimeView::Update() {
    if (!isActive) return;
    // At speed 1 a full sweep from 0 to 1 takes one second.
    const float step = engine::Time::UnscaledDeltaTime() * speed;
    if (isDirectionLeft) {
        normalizedPosition -= step;
        if (normalizedPosition < 0) isDirectionLeft = false;
    } else {
        normalizedPosition += step;
        // The overrun is kept: from 0.98 a step of 0.05 reaches 1.03 and turns, and an equal step
        // then brings it back to 0.98.
        if (normalizedPosition > 1) isDirectionLeft = true;
    }
    PlaceArrow();
}

void TapOnTimeView::PlaceArrow() {
    if (!arrow) return;
    const float v = NormalizedPosition();
    engine::Transform& transform = arrow->GetTransform();
    transform.SetLocalPosition(GetArcWorldPosition(v));
    // The tilt grows with the arc's height. An offset of 10 and a height of 2 turn the arrow from
    // 20 degrees at the start through 0 in the middle to -20 at the end.
    const float tilt = rotationOffset * arcHeight;
    transform.SetLocalRotation(engine::Quaternion::Euler(0, 0, engine::Math::Lerp(tilt, -tilt, v)));
}

void TapOnTimeView::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "arrow", arrow);
    engine::Field(v, "arcStart", arcStart);
    engine::Field(v, "arcStop", arcStop);
    engine::Field(v, "speed", speed);
    engine::Field(v, "arcHeight", arcHeight);
    engine::Field(v, "arrowEasing", arrowEasing);
    engine::Field(v, "rotationOffset", rotationOffset);
    engine::Field(v, "multipliers", multipliers);
}

ENGINE_REGISTER_TYPE(TapOnTimeView, "TapOnTimeView", "Behaviour")
