#pragma once
// Sizes the background behind a scroll view to its content: each frame the background's height offset is the
// content's height less the view's, plus heightOffset; content taller than the view gives twice heightOffset.
// After the frame's updates the view's viewport takes the background's size.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollRectAdaptiveBackground : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> background;
    float heightOffset = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectTransform;
};
