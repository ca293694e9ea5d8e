#pragma once
// The UI fixture with rectangles built in code: a 1000 x 1000 root and helpers that read where a child sits
// in its parent, measured from the parent's left and top edges.
#include "UI/UIFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class WidgetFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        root = MakeRect("Root", nullptr, {1000, 1000});
    }

    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    struct Placement {
        float left, top, width, height;
    };
    // The child's rectangle in its parent, from the parent's left and top edges.
    static Placement PlacementOf(const engine::RectTransform& child) {
        auto* parent = engine::RectTransform::Of(child.GetTransform().Parent());
        auto corners = child.GetWorldCorners();
        engine::Vector2 lowerLeft = parent->WorldToLocalPoint(corners[0]);
        engine::Vector2 upperRight = parent->WorldToLocalPoint(corners[2]);
        engine::Rect area = parent->GetRect();
        return {lowerLeft.x - area.XMin(), area.YMax() - upperRight.y, upperRight.x - lowerLeft.x,
                upperRight.y - lowerLeft.y};
    }

    engine::RectTransform* root = nullptr;
};
