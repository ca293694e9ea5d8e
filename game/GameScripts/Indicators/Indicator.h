#pragma once
// A direction marker that rides on the spy: every frame while it has a target it turns to look across the
// ground at it, shows the distance to the target's edge in whole metres ("8m"), hides its icons once they
// reach the target and shows them again when they leave it. It can pulse to draw the eye.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/GameScripts/Indicators/IndicatorId.h"

namespace engine {
class Image;
class TextLabel;
class Transform;
}  // namespace engine

class AttractAnimationScale;
class CanvasGroupFader;

class Indicator : public engine::Behaviour {
public:
    IndicatorId Id = IndicatorId::Home;

    CanvasGroupFader* Icons() const { return icons.Get(); }
    engine::Transform* Target() const { return target.Get(); }
    float TargetRadius() const { return targetRadius; }

    // None hides the icons at once.
    void SetTarget(engine::Transform* value);
    void SetTargetRadius(float radius) { targetRadius = radius; }
    // Every image beneath the indicator takes the colour.
    void SetColor(const engine::Color& color);
    void TryStartAttractAnimation();
    void TryStopAttractAnimation();
    bool IsAttractAnimationPlaying() const;

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // After the frame's turn, text and icons, only while there is a target.
    virtual void OnUpdate() {}
    // The frame's step itself, which kinds may skip.
    void UpdateTowardsTarget();

private:
    engine::Ref<CanvasGroupFader> icons;
    engine::Ref<engine::TextLabel> distanceText;
    engine::Ref<AttractAnimationScale> attractAnimation;
    float targetRadius = 0;
    std::vector<engine::Ref<engine::Image>> images;
    engine::Ref<engine::Transform> target;
};
