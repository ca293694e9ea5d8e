/*
 * Start looks up the scroll view, its rect and the parent's rect once, and logs an error if one is
 * missing. Update then measures the content anew each frame, so content that grows or shrinks is
 * followed without any notice from outside.
 */
#include "game/GameScripts/UI/Common/ScrollRectAdaptHeight.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollRectAdaptHeight::Start() {
    scrollRect = GetComponent<engine::ScrollRect>();
    rectTransform = scrollRect ? dynamic_cast<engine::RectTransform*>(&scrollRect->GetTransform()) : nullptr;
    engine::Transform* parent = GetTransform().Parent();
    parentRectTransform = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
    if (!scrollRect || !rectTransform || !parentRectTransform) {
        engine::Log::Error("'{}' adapts no height: it needs a scroll view on a UI rect under a UI rect.", Name());
    }
}

void ScrollRectAdaptHeight::Update() {
    // The content is tested here and not in Start, so it may be assigned later.
    if (!scrollRect || !rectTransform || !parentRectTransform || !scrollRect->Content()) return;
    const float content = scrollRect->Content()->GetRect().height;
    const float parent = parentRectTransform->GetRect().height;
    const float wanted = content >= parent ? parent : content;
    // For a stretched rect the size delta is the difference from the parent: under a parent of
    // 600, content of 400 gives -200 and content of 900 gives 0.
    rectTransform->SetSizeDelta(engine::Vector2(rectTransform->SizeDelta().x, wanted - parent));
}

ENGINE_REGISTER_TYPE(ScrollRectAdaptHeight, "ScrollRectAdaptHeight", "Behaviour")
