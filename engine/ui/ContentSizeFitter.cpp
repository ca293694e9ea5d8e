/*
 * Resizes the object's own rectangle to the minimum or preferred size that LayoutUtility reports.
 * The setters and OnEnable only mark the rectangle for a rebuild; the size changes in Fit, reached
 * through SetLayoutHorizontal and SetLayoutVertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    auto* rect = RectTransform::Of(&GetTransform());
    if (!rect) return;
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps the size it has.
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    // While the fitter is off nothing is marked; OnEnable calls this again, so a mode changed in
    // the meantime is still applied.
    if (auto* rect = RectTransform::Of(&GetTransform()); rect && IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "horizontalFit", horizontalFit);
    Field(v, "verticalFit", verticalFit);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::ContentSizeFitter, "ContentSizeFitter", "Behaviour")
