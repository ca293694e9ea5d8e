/*
 * Answers what the canvas groups on an object and above it allow, by climbing the transform
 * parents. The three queries share ForEachGroupUp: GroupAlpha multiplies along the whole chain,
 * while the two yes/no queries stop at the first group that refuses. Nothing is cached, so a
 * changed group counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/ui/UIComponentTraits.h"

namespace engine {

namespace {

// Calls f on each live group from the object up, until a group that ignores its parents; f returns false
// to stop early.
template <class F>
void ForEachGroupUp(const GameObject& object, F&& f) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& c : t->GetGameObject().Components()) {
            // This check must come before the static_cast, which does not test the type itself.
            if (!UIComponentTraits::Of(*c).canvasGroup) continue;
            auto* group = static_cast<const CanvasGroup*>(c.get());
            // A skipped group's IgnoreParentGroups is skipped with it, so a disabled group does
            // not end the chain.
            if (c->IsDestroying() || !group->IsActiveAndEnabled()) continue;
            if (!f(*group)) return;
            // Tested after f, so a group that shuts out its parents still counts itself.
            if (group->IgnoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha = Math::Clamp01(value); }

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float a = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "alpha", alpha);
    Field(v, "interactable", interactable);
    Field(v, "blocksRaycasts", blocksRaycasts);
    Field(v, "ignoreParentGroups", ignoreParentGroups);
    // Reading writes the member directly, past the clamp in SetAlpha.
    if (v.IsReading()) alpha = Math::Clamp01(alpha);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::CanvasGroup, "CanvasGroup", "Behaviour")
