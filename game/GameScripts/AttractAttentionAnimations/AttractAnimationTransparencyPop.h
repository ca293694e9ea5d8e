#pragma once
// A flash of a graphic (the damage vignette): up to full alpha in a fifth of the duration, down again in the
// rest, then hidden.
#include "engine/core/Ref.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimation.h"

namespace engine {
class Graphic;
}  // namespace engine

class AttractAnimationTransparencyPop : public AttractAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;
    // Alpha 0 and the graphic's object inactive; the running tweens go on.
    void HideNow();

    engine::Graphic* Image() const { return image.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;

private:
    std::function<void()> HideWhenDone();
    // False (logged) without a graphic.
    bool HasImage() const;

    engine::Ref<engine::Graphic> image;
};
