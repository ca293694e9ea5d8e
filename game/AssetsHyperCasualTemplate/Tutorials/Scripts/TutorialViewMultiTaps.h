#pragma once
// A tapping finger that hides after the player has pressed more than tapsAmountToHide times anywhere (the
// count is never reset), with a label that can be set and reset. Its pulse runs on scaled time.
#include <string>

#include "engine/core/Ref.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialView.h"

namespace engine {
class TextLabel;
}  // namespace engine

class TutorialViewMultiTaps : public TutorialView {
public:
    using CanvasGroupFader::Show;
    void Show(const engine::Vector3& worldPosition);
    void SetText(const std::string& text);
    void ResetText() { SetText(initialText); }
    int CurrentTapsCount() const { return currentTapsCount; }

    void Initialize() override;
    void Update() override;
    void Play() override;
    void Stop() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory) { uiFactory = std::move(factory); }

    engine::Ref<engine::RectTransform> clickSplash;
    engine::Ref<engine::TextLabel> textField;
    float fingerScaleMultiplier = 0.8f;
    float circleScaleMultiplier = 1;
    int tapsAmountToHide = 5;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<IUIFactory> uiFactory;
    int currentTapsCount = 0;
    std::string initialText;
};
