/*
 * Shrinks a body to nothing while tinting it, and grows it back. Initialize stores the look to
 * return to; Show and Morph aim for that look, Hide for the given colour and scale zero. Hide and
 * Show share one sequence, and each kills the running one before building its own, so the latest
 * call wins. Morph sets a pose directly without a sequence.
 */
#include "game/GameScripts/Characters/Modules/CharacterCamouflageModel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"

ENGINE_REGISTER_TYPE(CharacterCamouflageModel, "CharacterCamouflageModel", "Behaviour")

void CharacterCamouflageModel::SetParts(engine::Renderer* model, engine::Transform* scaled) {
    renderer = model;
    container = scaled;
}

engine::Renderer& CharacterCamouflageModel::RequireRenderer(const char* operation) const {
    return RequiredPart(renderer, *this, "CharacterCamouflageModel", operation, "renderer");
}

engine::Transform& CharacterCamouflageModel::RequireContainer(const char* operation) const {
    return RequiredPart(container, *this, "CharacterCamouflageModel", operation, "container");
}

// Call before the first Hide, Show or Morph. Run in the middle of a shrink, it would store the
// reduced scale as the one to return to.
void CharacterCamouflageModel::Initialize() {
    engine::Renderer& model = RequireRenderer("Initialize");
    initialMaterial = model.SharedMaterial();
    initialScale = model.GetTransform().LocalScale();
}

// White when the renderer had no material at Initialize or that material is gone.
engine::Color CharacterCamouflageModel::InitialColor() const {
    const engine::Material* material = initialMaterial.Get();
    return material ? material->GetColor() : engine::Color::White;
}

void CharacterCamouflageModel::Hide(const engine::Color& morphColor, float duration, std::function<void()> onComplete) {
    engine::Renderer& model = RequireRenderer("Hide");
    engine::Transform& scaled = RequireContainer("Hide");
    tween.Kill();
    // The renderer may be destroyed before the sequence ends, so the callback tests this reference
    // first.
    engine::Ref<engine::Renderer> body(&model);
    tween = engine::Tweens::NewSequence();
    if (engine::Material* own = model.GetMaterial()) tween.Append(engine::Tweens::DoColor(*own, morphColor, duration));
    tween.Join(engine::Tweens::DoScale(scaled, engine::Vector3::Zero, duration));
    // The object goes off before the caller's callback, which therefore finds the body already
    // hidden.
    tween.OnComplete([body, done = std::move(onComplete)] {
        if (body) body->GetGameObject().SetActive(false);
        if (done) done();
    });
}

void CharacterCamouflageModel::Show(float duration, std::function<void()> onComplete) {
    engine::Renderer& model = RequireRenderer("Show");
    engine::Transform& scaled = RequireContainer("Show");
    // On before the tween starts, or the growth would not be seen. No start pose is set, so a body
    // caught halfway through a Hide grows from where it stopped.
    model.GetGameObject().SetActive(true);
    tween.Kill();
    tween = engine::Tweens::NewSequence();
    if (engine::Material* own = model.GetMaterial()) tween.Append(engine::Tweens::DoColor(*own, InitialColor(), duration));
    tween.Join(engine::Tweens::DoScale(scaled, initialScale, duration));
    tween.OnComplete([done = std::move(onComplete)] {
        if (done) done();
    });
}

void CharacterCamouflageModel::Morph(const engine::Color& morphColor, float t) {
    engine::Renderer& model = RequireRenderer("Morph");
    if (t <= 0) {
        model.GetGameObject().SetActive(false);
        return;
    }
    const float v = std::min(t, 1.0f);
    const engine::Color initial = InitialColor();
    // A blend from the morph colour to the initial one. With black and an initial red of 0.8, t
    // 0.25 gives red 0.2 and a quarter of the scale. Values of t above 1 count as 1.
    if (engine::Material* own = model.GetMaterial()) own->SetColor(morphColor + (initial - morphColor) * v);
    RequireContainer("Morph").SetLocalScale(initialScale * v);
}

// Ends the sequence with its owner, so it does not go on changing the material and the container.
void CharacterCamouflageModel::OnDestroy() { tween.Kill(); }

void CharacterCamouflageModel::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "renderer", renderer);
    engine::Field(v, "container", container);
}
