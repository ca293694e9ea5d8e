#pragma once
// A body that the camouflage shrinks away or grows back: its renderer's colour and its container's scale move
// together, on scaled time. The renderer must sit on the model's own object, which is switched off when hidden.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

class CharacterCamouflageModel : public engine::Behaviour {
public:
    // Remembers the shared material and the renderer's local scale.
    void Initialize();
    // To the colour and scale 0 over the duration; then the renderer's object goes and onComplete follows.
    void Hide(const engine::Color& morphColor, float duration, std::function<void()> onComplete = nullptr);
    // The renderer's object comes back and grows to its colour and scale over the duration.
    void Show(float duration, std::function<void()> onComplete = nullptr);
    // A pose between the colour (t 0, hidden) and the model itself (t 1).
    void Morph(const engine::Color& morphColor, float t);

    engine::Renderer* Renderer() const { return renderer.Get(); }
    void SetParts(engine::Renderer* model, engine::Transform* scaled);

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Color InitialColor() const;
    engine::Renderer& RequireRenderer(const char* operation) const;
    engine::Transform& RequireContainer(const char* operation) const;

    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Material> initialMaterial;
    engine::Vector3 initialScale = engine::Vector3::One;
    engine::Sequence tween;
};
