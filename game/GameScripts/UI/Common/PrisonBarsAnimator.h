#pragma once
// Two bar panels that wait outside the screen and, when enabled, slide in by half a screen each to meet in
// the middle (scaled time). Disabled, they are outside again at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

namespace engine {
class RectTransform;
}  // namespace engine

class PrisonBarsAnimator : public engine::Behaviour {
public:
    void OpenBarsNow();
    void PlayCloseBarsAnimation();

    void Awake() override;
    void OnEnable() override { PlayCloseBarsAnimation(); }
    void OnDisable() override { OpenBarsNow(); }
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> left;
    engine::Ref<engine::RectTransform> right;
    float delay = 0.5f;
    float duration = 0.5f;
    int tweenId = 0;
};
