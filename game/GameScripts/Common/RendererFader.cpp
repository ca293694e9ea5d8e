/*
 * Shows and hides a renderer by changing the colour of the material that GetMaterial returns,
 * measured against the shared material recorded in Initialize. Show, ShowNow, Hide and HideNow
 * first call Prepare, which initializes if needed, records the direction and stops the running
 * tween, so IsShown changes even when no renderer is set. A finished show puts the recorded
 * material back; a finished hide disables the renderer.
 */
#include "game/GameScripts/Common/RendererFader.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Utilities/Extensions/ColorExtensions.h"

engine::Renderer* RendererFader::Target(const char* operation) const {
    engine::Renderer* target = renderer.Get();
    if (!target) engine::Log::Error("RendererFader::{} on '{}': no renderer is set", operation, Name());
    return target;
}

engine::Color RendererFader::InitialColor() const {
    return initialMaterial ? initialMaterial->GetColor() : engine::Color::White;
}

void RendererFader::Initialize() {
    // Must precede the base call: with hideOnAwake that runs HideNow, which reads InitialColor.
    if (engine::Renderer* target = Target("Initialize")) initialMaterial = target->SharedMaterial();
    ShowerHider::Initialize();
}

void RendererFader::ResetMaterial() {
    if (engine::Renderer* target = Target("ResetMaterial")) target->SetSharedMaterial(initialMaterial.Get());
}

void RendererFader::ShowWith(float duration, bool toColor, const engine::Color& color) {
    Prepare(true);
    engine::Renderer* target = Target("Show");
    if (!target) return;
    if (showAlwaysFromZero) ResetMaterial();
    target->SetEnabled(true);
    engine::Material* own = target->GetMaterial();
    if (!own) {
        engine::Log::Error("RendererFader::Show on '{}': the renderer has no material", Name());
        return;
    }
    // A given colour is tweened to as a whole; without one only the alpha moves, to that of the
    // initial colour.
    engine::Tween tween = toColor ? engine::Tweens::DoColor(*own, color, duration)
                                  : engine::Tweens::DoFade(*own, InitialColor().a, duration);
    engine::Ref<RendererFader> self(this);
    engine::Tweens::NewSequence().SetId(tweenId).Append(tween).OnComplete([self] {
        if (self) self->ResetMaterial();
    });
}

void RendererFader::Show(float duration) { ShowWith(duration, false, {}); }

void RendererFader::Show(const engine::Color& color, float duration) { ShowWith(duration, true, color); }

void RendererFader::ShowNow() {
    Prepare(true);
    engine::Renderer* target = Target("ShowNow");
    if (!target) return;
    // Set before enabling, so the renderer does not appear with a leftover faded colour.
    if (engine::Material* own = target->GetMaterial()) own->SetColor(InitialColor());
    target->SetEnabled(true);
}

void RendererFader::Hide(float duration) {
    Prepare(false);
    engine::Renderer* target = Target("Hide");
    if (!target) return;
    engine::Material* own = target->GetMaterial();
    // Without a material there is nothing to fade, so the hide takes effect at once.
    if (!own) {
        target->SetEnabled(false);
        return;
    }
    // Holds the renderer itself, so the one that faded is disabled even if SetRenderer changes the
    // target meanwhile.
    engine::Ref<engine::Renderer> hidden(target);
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(engine::Tweens::DoFade(*own, 0.0f, duration))
        .OnComplete([hidden] {
            if (hidden) hidden->SetEnabled(false);
        });
}

void RendererFader::HideNow() {
    Prepare(false);
    engine::Renderer* target = Target("HideNow");
    if (!target) return;
    if (engine::Material* own = target->GetMaterial()) own->SetColor(ColorExtensions::SetA(InitialColor(), 0.0f));
    target->SetEnabled(false);
}

void RendererFader::VisitFields(engine::FieldVisitor& v) {
    ShowerHider::VisitFields(v);
    engine::Field(v, "renderer", renderer);
}

ENGINE_REGISTER_TYPE(RendererFader, "RendererFader", "ShowerHider")
