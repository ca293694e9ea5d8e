/*
 * Fades a list of sprites through a single sequence tagged with tweenId, to which one tween per
 * existing sprite is appended. Initialize records a colour per list position, which the plain show
 * and ShowNow pair with the sprites by index. The show and hide loops skip missing sprites, and a
 * finished hide ends in HideNow.
 */
#include "game/GameScripts/Common/SpriteRenderersFader.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Utilities/Extensions/ColorExtensions.h"
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

void SpriteRenderersFader::SetSpriteRenderers(const std::vector<engine::SpriteRenderer*>& renderers) {
    spriteRenderers.assign(renderers.begin(), renderers.end());
}

engine::Color SpriteRenderersFader::InitialColorOf(std::size_t i) const {
    // With 2 recorded colours and 3 sprites, index 2 falls through to the sprite's current colour.
    if (i < initialColors.size()) return initialColors[i];
    return spriteRenderers[i] ? spriteRenderers[i]->Color() : engine::Color::White;
}

void SpriteRenderersFader::Initialize() {
    initialColors.clear();
    for (const auto& renderer : spriteRenderers) {
        // White fills the place of a missing sprite, so later colours keep their index.
        initialColors.push_back(renderer ? renderer->Color() : engine::Color::White);
    }
    ShowerHider::Initialize();
}

void SpriteRenderersFader::ClearAlphas() {
    for (const auto& renderer : spriteRenderers) {
        if (renderer) renderer->SetColor(ColorExtensions::SetA(renderer->Color(), 0.0f));
    }
}

void SpriteRenderersFader::Show(const engine::Color& color, float duration) {
    TryInitialize();
    if (showAlwaysFromZero) ClearAlphas();
    KillTweens();
    engine::Sequence sequence = engine::Tweens::NewSequence().SetId(tweenId);
    for (const auto& renderer : spriteRenderers) {
        if (!renderer) continue;
        // Enabled at once although its tween waits its turn: with duration 0.2 the third sprite
        // starts changing after 0.4.
        renderer->SetEnabled(true);
        sequence.Append(TweenExtensions::DoColor(*renderer, color, duration));
    }
}

void SpriteRenderersFader::Show(float duration) {
    Prepare(true);
    if (showAlwaysFromZero) ClearAlphas();
    engine::Sequence sequence = engine::Tweens::NewSequence().SetId(tweenId);
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
        if (!spriteRenderers[i]) continue;
        spriteRenderers[i]->SetEnabled(true);
        sequence.Append(TweenExtensions::DoColor(*spriteRenderers[i], InitialColorOf(i), duration));
    }
}

void SpriteRenderersFader::ShowNow() {
    Prepare(true);
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
        if (!spriteRenderers[i]) continue;
        spriteRenderers[i]->SetColor(InitialColorOf(i));
        spriteRenderers[i]->SetEnabled(true);
    }
}

void SpriteRenderersFader::Hide(float duration) {
    Prepare(false);
    engine::Sequence sequence = engine::Tweens::NewSequence().SetId(tweenId);
    for (const auto& renderer : spriteRenderers) {
        // A missing sprite adds no tween and so takes no time.
        if (renderer) sequence.Append(TweenExtensions::DoFade(*renderer, 0.0f, duration));
    }
    engine::Ref<SpriteRenderersFader> self(this);
    sequence.OnComplete([self] {
        // Disables the sprites together, only after the last fade; those that faded earlier stay
        // enabled until then.
        if (self) self->HideNow();
    });
}

void SpriteRenderersFader::HideNow() {
    Prepare(false);
    for (const auto& renderer : spriteRenderers) {
        if (!renderer) continue;
        // Keeps the sprite's current red, green and blue; a plain show brings the recorded colour
        // back.
        renderer->SetColor(ColorExtensions::SetA(renderer->Color(), 0.0f));
        renderer->SetEnabled(false);
    }
}

void SpriteRenderersFader::VisitFields(engine::FieldVisitor& v) {
    ShowerHider::VisitFields(v);
    engine::Field(v, "spriteRenderers", spriteRenderers);
}

ENGINE_REGISTER_TYPE(SpriteRenderersFader, "SpriteRenderersFader", "ShowerHider")
