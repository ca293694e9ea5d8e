/*
 * Works in two steps each frame: Update derives the background's height from the content, and
 * LateUpdate copies the result to the viewport. The order matters, since the viewport would
 * otherwise take the size of the frame before. Awake only looks up the parts and logs what is
 * missing, so both steps test them again.
 */
#include "game/GameScripts/UI/Common/ScrollRectAdaptiveBackground.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollRectAdaptiveBackground::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
    scrollRectTransform = scrollRect ? dynamic_cast<engine::RectTransform*>(&scrollRect->GetTransform()) : nullptr;
    if (!scrollRect || !scrollRectTransform || !background) {
        engine::Log::Error("'{}' sizes no background: it needs a scroll view on its UI rect and a background.", Name());
    }
}

void ScrollRectAdaptiveBackground::Update() {
    if (!scrollRect || !scrollRectTransform || !background || !scrollRect->Content()) return;
    float x = scrollRect->Content()->GetRect().height - scrollRectTransform->GetRect().height;
    if (x > 0) x = heightOffset;
    // With a view of 500 and heightOffset 20, content of 300 gives -200 + 20 = -180, content of
    // 500 gives 20, and content of 700 gives 20 + 20 = 40.
    background->SetSizeDelta(engine::Vector2(background->SizeDelta().x, x + heightOffset));
}

void ScrollRectAdaptiveBackground::LateUpdate() {
    engine::RectTransform* viewport = scrollRect ? scrollRect->Viewport() : nullptr;
    // Copies the width offset along with the height.
    if (viewport && background) viewport->SetSizeDelta(background->SizeDelta());
}

void ScrollRectAdaptiveBackground::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "background", background);
    engine::Field(v, "heightOffset", heightOffset);
}

ENGINE_REGISTER_TYPE(ScrollRectAdaptiveBackground, "ScrollRectAdaptiveBackground", "Behaviour")
