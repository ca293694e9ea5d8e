#pragma once
// A splash ring: from its initial scale and colour, after the delay, it grows to the final scale while its
// graphic fades out, again and again; stopped, it fades out quickly and deactivates its object.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimation.h"

namespace engine {
class Graphic;
}  // namespace engine

class AttractAnimationSplash : public AttractAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;

private:
    // False (logged) without a graphic.
    bool HasImage() const;

    engine::Ref<engine::Graphic> image;
    float finalScale = 2.5f;
    float stopDuration = 0.1f;
    engine::Vector3 initialScale = engine::Vector3::One;
    engine::Color initialColor = engine::Color::White;
};
