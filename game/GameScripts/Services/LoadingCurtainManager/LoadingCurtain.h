#pragma once
// A full-screen cover with a spinner. Only its alpha changes: the cover's object stays active, so a fade can
// be turned round at any moment from where it is. The fades use the tweens' default ease and scaled time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class Loader;

class LoadingCurtain : public engine::Behaviour {
public:
    static constexpr float FadeTime = 0.2f;

    void Show();
    void ShowNow();
    // The spinner stops at once; the cover fades out from its current alpha.
    void Hide();
    // Leaves the spinner alone.
    void HideNow();

    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void FadeTo(float alpha);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Loader> loader;
};
