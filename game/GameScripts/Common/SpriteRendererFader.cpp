/*
 * Fades a sprite by tweening its colour, and switches its renderer on before a show and off after
 * a hide. The colour recorded in Initialize is the target of a plain show and the source of the
 * hidden colour in HideNow. The sequences carry tweenId, so KillTweens stops a running one.
 */
#include "game/GameScripts/Common/SpriteRendererFader.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Utilities/Extensions/ColorExtensions.h"
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

engine::SpriteRenderer* SpriteRendererFader::Target(const char* operation) const {
    engine::SpriteRenderer* target = spriteRenderer.Get();
    if (!target) engine::Log::Error("SpriteRendererFader::{} on '{}': no sprite renderer is set", operation, Name());
    return target;
}

void SpriteRendererFader::Initialize() {
    // Read before the base call, because hideOnAwake makes that call HideNow, which sets the alpha
    // to 0.
    if (engine::SpriteRenderer* target = Target("Initialize")) initialColor = target->Color();
    ShowerHider::Initialize();
}

void SpriteRendererFader::Show(const engine::Color& color, float duration) {
    engine::SpriteRenderer* target = Target("Show");
    if (!target) return;
    if (showAlwaysFromZero) target->SetColor(ColorExtensions::SetA(initialColor, 0.0f));
    target->SetEnabled(true);
    // Stops a pending hide, whose completion would disable the renderer just enabled.
    KillTweens();
    engine::Tweens::NewSequence().SetId(tweenId).Append(TweenExtensions::DoColor(*target, color, duration));
}

void SpriteRendererFader::Show(float duration) {
    // Has to run before initialColor is passed below, which is white until Initialize records it.
    TryInitialize();
    SetShown(true);
    Show(initialColor, duration);
}

void SpriteRendererFader::ShowNow() {
    Prepare(true);
    engine::SpriteRenderer* target = Target("ShowNow");
    if (!target) return;
    target->SetColor(initialColor);
    target->SetEnabled(true);
}

void SpriteRendererFader::Hide(float duration) {
    // IsShown turns false now, while the renderer stays enabled until the fade completes.
    Prepare(false);
    engine::SpriteRenderer* target = Target("Hide");
    if (!target) return;
    engine::Ref<engine::SpriteRenderer> hidden(target);
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(TweenExtensions::DoFade(*target, 0.0f, duration))
        .OnComplete([hidden] {
            if (hidden) hidden->SetEnabled(false);
        });
}

void SpriteRendererFader::HideNow() {
    Prepare(false);
    engine::SpriteRenderer* target = Target("HideNow");
    if (!target) return;
    target->SetColor(ColorExtensions::SetA(initialColor, 0.0f));
    target->SetEnabled(false);
}

void SpriteRendererFader::VisitFields(engine::FieldVisitor& v) {
    ShowerHider::VisitFields(v);
    engine::Field(v, "spriteRenderer", spriteRenderer);
}

ENGINE_REGISTER_TYPE(SpriteRendererFader, "SpriteRendererFader", "ShowerHider")
