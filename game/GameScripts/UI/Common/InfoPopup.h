#pragma once
// An info bubble that closes itself: after autoHideDelay seconds of real time (0 or less: never), or at the
// next tap anywhere on the screen.
#include <string>

#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

namespace engine {
class TextLabel;
}  // namespace engine

class IInputController;

class InfoPopup : public CanvasGroupFader, public IInjectable {
public:
    using CanvasGroupFader::Show;

    void Show(const std::string& text);
    void Show(float duration) override;
    void ShowNow() override;
    void SetText(const std::string& text);

    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IInputController> controller) { inputController = std::move(controller); }

    void StartAutoHide();
    std::string AutoHideId() const;

    engine::Ref<engine::TextLabel> text;
    float autoHideDelay = 0;
    engine::Ref<IInputController> inputController;
};
