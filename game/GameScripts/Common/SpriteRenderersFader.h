#pragma once
// Fades several sprites, one after another: each takes the full duration, so n sprites take n durations.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Common/ShowerHider.h"

class SpriteRenderersFader : public ShowerHider {
public:
    using ShowerHider::Hide;
    using ShowerHider::Show;

    void Initialize() override;
    void Show(float duration) override;
    // Leaves IsShown as it was.
    void Show(const engine::Color& color, float duration);
    void Show(const engine::Color& color) { Show(color, defaultDuration); }
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;

    void SetSpriteRenderers(const std::vector<engine::SpriteRenderer*>& renderers);
    const std::vector<engine::Color>& InitialColors() const { return initialColors; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The renderer at i with its initial colour (its current one when none was recorded), or none when it is gone.
    engine::Color InitialColorOf(std::size_t i) const;
    void ClearAlphas();

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<engine::Color> initialColors;
};
