#pragma once
// Fades one sprite in and out, disabling its renderer when hidden.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Common/ShowerHider.h"

class SpriteRendererFader : public ShowerHider {
public:
    using ShowerHider::Hide;
    using ShowerHider::Show;

    void Initialize() override;
    void Show(float duration) override;
    // Tweens to the colour; leaves IsShown as it was and does not initialize.
    void Show(const engine::Color& color, float duration);
    void Show(const engine::Color& color) { Show(color, defaultDuration); }
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;

    engine::SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer.Get(); }
    void SetSpriteRenderer(engine::SpriteRenderer* value) { spriteRenderer = value; }
    engine::Color InitialColor() const { return initialColor; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::SpriteRenderer* Target(const char* operation) const;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color initialColor = engine::Color::White;
};
