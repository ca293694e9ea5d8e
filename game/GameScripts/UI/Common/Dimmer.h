#pragma once
// A background dimmer: fades its graphic in from nothing to the alpha the template gave it, and out again,
// over 0.2 s of scaled time; hidden, its object is inactive.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

namespace engine {
class Image;
}  // namespace engine

class Dimmer : public engine::Behaviour {
public:
    static constexpr float FadeTime = 0.2f;

    // Records the template's alpha and hides; once, at the first frame or at the first show or hide before it.
    void Initialize();
    void Show();
    void Hide();
    bool IsShown() const;

    void Start() override { Initialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Image> bg;
    float initialDimmerAlpha = 0;
    bool isInitialized = false;
};
