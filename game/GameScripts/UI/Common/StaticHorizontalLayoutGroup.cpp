/*
 * Measures the child rects in a first pass and places them from left to right in a second, as the
 * row's start depends on its total width. Children that are not UI rects are skipped.
 */
#include "game/GameScripts/UI/Common/StaticHorizontalLayoutGroup.h"

#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void StaticHorizontalLayoutGroup::AlignChildren() {
    std::vector<engine::RectTransform*> children;
    float sum = 0;
    for (engine::Transform* child : GetTransform().Children()) {
        if (auto* rect = engine::RectTransform::Of(child)) {
            children.push_back(rect);
            sum += rect->GetRect().width;
        }
    }
    // Besides saving work, this keeps the unsigned size() - 1 below from wrapping round at zero.
    if (children.empty()) return;
    const engine::Vector2 middle(0.5f, 0.5f);
    // Widths 100 and 50 with spacing 10 start at -80, which puts the centres at -30 and 55.
    float x = -(sum + spacing * static_cast<float>(children.size() - 1)) / 2;
    for (engine::RectTransform* rect : children) {
        // Read before the anchors change, because a stretched child's width depends on them.
        float width = rect->GetRect().width;
        rect->SetAnchorMin(middle);
        rect->SetAnchorMax(middle);
        rect->SetPivot(middle);
        rect->SetAnchoredPosition(engine::Vector2(x + width / 2, 0));
        x += width + spacing;
    }
}

void StaticHorizontalLayoutGroup::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "spacing", spacing);
}

ENGINE_REGISTER_TYPE(StaticHorizontalLayoutGroup, "StaticHorizontalLayoutGroup", "Behaviour")
