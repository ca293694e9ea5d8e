/*
 * Switches a mark between its two looks. MakeActive and MakeInactive both go through SetLook,
 * which swaps the renderer's material and turns the attention animation on or off, so the two
 * change together.
 */
#include "game/GameScripts/Quests/QuestMark.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimation.h"

void QuestMark::Initialize() {
    ObjectShower::Initialize();
    // An animation found earlier is kept, so initializing again does not repeat the search.
    if (meshRenderer && !markAttractAnimation) {
        markAttractAnimation = meshRenderer->GetComponentInChildren<AttractAnimation>(true);
    }
}

void QuestMark::SetParts(engine::Renderer* renderer, engine::Material* active, engine::Material* inactive) {
    meshRenderer = renderer;
    activeMarksMaterial.asset = active;
    inactiveMarksMaterial.asset = inactive;
}

void QuestMark::MakeActive() { SetLook(activeMarksMaterial.Get(), true); }

void QuestMark::MakeInactive() { SetLook(inactiveMarksMaterial.Get(), false); }

void QuestMark::SetLook(engine::Material* material, bool animated) {
    // The animation is looked up in Initialize, so a look set on a mark that is not yet
    // initialized would otherwise change the material and miss the animation.
    TryInitialize();
    if (!meshRenderer) {
        engine::Log::Error("The quest mark '{}' has no mesh renderer to colour.", Name());
        return;
    }
    meshRenderer->SetSharedMaterial(material);
    // A mark without an animation still changes its material.
    if (AttractAnimation* animation = markAttractAnimation.Get()) animation->SetEnabled(animated);
}

void QuestMark::VisitFields(engine::FieldVisitor& v) {
    ObjectShower::VisitFields(v);
    engine::Field(v, "meshRenderer", meshRenderer);
    engine::Field(v, "activeMarksMaterial", activeMarksMaterial);
    engine::Field(v, "inactiveMarksMaterial", inactiveMarksMaterial);
}

ENGINE_REGISTER_TYPE(QuestMark, "QuestMark", "ObjectShower")
