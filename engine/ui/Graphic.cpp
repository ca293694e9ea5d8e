/*
 * Works out what a graphic takes from its surroundings: the canvas groups' alpha, the fallback
 * material and the canvas it belongs to. Nothing is cached here, so each call sees the current
 * hierarchy.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Color Graphic::DrawnColor() const {
    Color c = color;
    // Only the copy changes: alpha 0.8 under a group alpha of 0.5 draws at 0.4.
    c.a *= CanvasGroup::GroupAlpha(GetGameObject());
    return c;
}

Material* Graphic::GetMaterial() const {
    if (Material* m = material.Get()) return m;
    return &UISystem::Get().DefaultMaterial();
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(&GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        // A canvas that is not enabled is passed over and the search continues above it.
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

void Graphic::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "color", color);
    Field(v, "raycastTarget", raycastTarget);
    Field(v, "material", material);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Graphic, "Graphic", "Behaviour")
