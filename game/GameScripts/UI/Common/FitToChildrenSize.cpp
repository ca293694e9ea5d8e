/*
 * Measures a set of rectangles beneath the object and resizes the object's own rectangle to their
 * span. UpdateSize gets the candidates from ChildrenToMeasure according to fitType, converts their
 * corners to local space and applies the resulting width and height along the axes that
 * orientation allows. With autoUpdate this is repeated on every Update; otherwise UpdateSize has
 * to be called after a change.
 */
#include "game/GameScripts/UI/Common/FitToChildrenSize.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

void FitToChildrenSize::TryInitialize() {
    if (isInitialized) return;
    // Set before the lookup, so a missing RectTransform is warned about once; UpdateSize then
    // returns without measuring.
    isInitialized = true;
    rectTransform = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(&GetTransform()));
    if (!rectTransform) engine::Log::Warning("FitToChildrenSize on '{}' needs a RectTransform.", Name());
}

// The list is built anew for each measurement, so children added or removed in between are taken
// into account. The raw pointers are used only within that one call.
std::vector<engine::RectTransform*> FitToChildrenSize::ChildrenToMeasure() const {
    std::vector<engine::RectTransform*> children;
    switch (fitType) {
        case FitType::TopChildren:
            for (engine::Transform* child : GetTransform().Children())
                if (auto* rect = engine::RectTransform::Of(child)) children.push_back(rect);
            break;
        case FitType::AllChildren:
            children = GetComponentsInChildren<engine::RectTransform>();
            break;
        case FitType::ContentSizeFitter:
            for (engine::ContentSizeFitter* fitter : GetComponentsInChildren<engine::ContentSizeFitter>())
                if (auto* rect = engine::RectTransform::Of(&fitter->GetTransform())) children.push_back(rect);
            break;
        default:
            throw engine::ArgumentOutOfRangeException("fitType", std::to_string(static_cast<int>(fitType)));
    }
    return children;
}

void FitToChildrenSize::UpdateSize() {
    TryInitialize();
    if (!rectTransform) return;
    constexpr float Largest = std::numeric_limits<float>::max();
    // The extremes start inverted, so the first corner replaces all four.
    float minX = Largest, minY = Largest, maxX = -Largest, maxY = -Largest;
    bool measured = false;
    for (engine::RectTransform* child : ChildrenToMeasure()) {
        // Only the rectangle's own name is compared, in every fit type; descendants of an ignored
        // rectangle still count if they are in the list.
        if (child->GetGameObject().Name() == childNameToIgnore) continue;
        // All four corners are needed, since a rotated child can have its extremes at any of them.
        for (const engine::Vector3& corner : child->GetWorldCorners()) {
            engine::Vector2 local = rectTransform->WorldToLocalPoint(corner);
            minX = std::min(minX, local.x);
            minY = std::min(minY, local.y);
            maxX = std::max(maxX, local.x);
            maxY = std::max(maxY, local.y);
        }
        measured = true;
    }
    // Without a child the extremes are untouched and would give an endless size.
    if (!measured) return;
    // Corners from x = -50 to x = 150 give a width of 200. Only the span is used, not where the
    // box lies.
    float width = maxX - minX;
    float height = maxY - minY;
    using Axis = engine::RectTransform::Axis;
    if (orientation == OrientationType::Both || orientation == OrientationType::Horizontal)
        rectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    if (orientation == OrientationType::Both || orientation == OrientationType::Vertical)
        rectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

void FitToChildrenSize::Update() {
    if (autoUpdate) UpdateSize();
}

void FitToChildrenSize::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "fitType", fitType);
    engine::Field(v, "orientation", orientation);
    engine::Field(v, "childNameToIgnore", childNameToIgnore);
    engine::Field(v, "autoUpdate", autoUpdate);
}

ENGINE_REGISTER_TYPE(FitToChildrenSize, "FitToChildrenSize", "Behaviour")
