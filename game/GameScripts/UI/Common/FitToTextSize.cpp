/*
 * Fits a rectangle to the text label on the same object. UpdateSize refreshes the text mesh, reads
 * its bounds, adds the margins and sets the size along the axes chosen by orientation. Update
 * calls it under autoUpdate, comparing the text and font size with those of its last measurement
 * to avoid rebuilding the mesh every frame.
 */
#include "game/GameScripts/UI/Common/FitToTextSize.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

void FitToTextSize::TryInitialize() {
    if (isInitialized) return;
    // Set before the lookups, so missing components are reported once and not on every update.
    isInitialized = true;
    textLabel = engine::Ref<engine::TextLabel>(GetComponent<engine::TextLabel>());
    rectTransform = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(&GetTransform()));
    if (!textLabel || !rectTransform)
        engine::Log::Warning("FitToTextSize on '{}' needs a text label and a RectTransform on its object.", Name());
}

void FitToTextSize::UpdateSize() {
    TryInitialize();
    if (!textLabel || !rectTransform) return;
    // The bounds come from the mesh, which must first be brought up to date with the current text.
    textLabel->ForceMeshUpdate();
    engine::Rect bounds = textLabel->TextBounds();
    float w = bounds.width;
    float h = bounds.height;
    // One negligible extent is enough to skip both axes, even if only the other one is to be
    // fitted.
    if (w <= Error || h <= Error) return;
    engine::Vector4 margin = textLabel->Margin();  // left, top, right, bottom
    using Axis = engine::RectTransform::Axis;
    switch (orientation) {
        case OrientationType::Both:
            // A text 100 wide with margins of 5 left and 10 right gives a width of 115.
            rectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, w + margin.x + margin.z);
            rectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, h + margin.y + margin.w);
            break;
        case OrientationType::Horizontal:
            rectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, w + margin.x + margin.z);
            break;
        case OrientationType::Vertical:
            rectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, h + margin.y + margin.w);
            break;
    }
}

void FitToTextSize::Update() {
    if (!autoUpdate) return;
    TryInitialize();
    if (!textLabel) return;
    // Other changes, such as to the margins, do not trigger a new fit; they need a direct call to
    // UpdateSize.
    if (textLabel->Text() == lastText && textLabel->FontSize() == lastFontSize) return;
    UpdateSize();
    // Recorded even if UpdateSize left the rectangle alone, so an empty text is not measured again
    // each frame.
    lastText = textLabel->Text();
    lastFontSize = textLabel->FontSize();
}

void FitToTextSize::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "orientation", orientation);
    engine::Field(v, "autoUpdate", autoUpdate);
}

ENGINE_REGISTER_TYPE(FitToTextSize, "FitToTextSize", "Behaviour")
