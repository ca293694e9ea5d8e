#pragma once
// Fades a 3D renderer's material colour in and out, disabling the renderer when hidden. The tweens change the
// renderer's own copy of its material; putting the initial shared material back ends the copy's use.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Common/ShowerHider.h"

class RendererFader : public ShowerHider {
public:
    using ShowerHider::Hide;
    using ShowerHider::Show;

    void Initialize() override;
    void Show(float duration) override;
    void Show(const engine::Color& color, float duration);
    void Show(const engine::Color& color) { Show(color, defaultDuration); }
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;
    void ResetMaterial();

    engine::Renderer* GetRenderer() const { return renderer.Get(); }
    void SetRenderer(engine::Renderer* value) { renderer = value; }
    engine::Material* InitialMaterial() const { return initialMaterial.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Renderer* Target(const char* operation) const;
    engine::Color InitialColor() const;
    void ShowWith(float duration, bool toColor, const engine::Color& color);

    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Material> initialMaterial;
};
