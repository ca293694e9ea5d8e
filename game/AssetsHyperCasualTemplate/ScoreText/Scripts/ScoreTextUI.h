#pragma once
// A score text on the UI root's canvas, placed at the canvas point where the UI camera sees the world point.
// The canvas group, when set, fades with the label.
#include "engine/core/Ref.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreText.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class IUIFactory;

class ScoreTextUI : public ScoreText, public IInjectable {
public:
    using ScoreText::Play;
    void Play(const engine::Vector3& worldPosition) override;
    // The spawner hands its own over to the plain clones it makes.
    void SetUIFactory(engine::Ref<IUIFactory> factory) { uiFactory = std::move(factory); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void JoinFades(engine::Sequence& fading, float fadeDuration) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory) { uiFactory = std::move(factory); }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<IUIFactory> uiFactory;
};
