#pragma once
// Keeps a scroll view, which stretches with its parent, as tall as its content, up to the parent's height:
// each frame its height offset is the content's height, capped at the parent's, less the parent's height.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollRectAdaptHeight : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> parentRectTransform;
};
