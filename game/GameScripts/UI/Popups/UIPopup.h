#pragma once
// A popup over the windows with a close button. It may pause the world while it is open; pauses are not
// counted, so hiding any pausing popup lets the world run again. Its fades run on unscaled time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class HyperCasualButton;
class ITimeController;

class UIPopup : public engine::Behaviour, public IInjectable {
public:
    engine::Event<> OnOpened;
    // Raised when a hide starts, before its fade ends.
    engine::Event<> OnClosed;

    bool IsOpen() const { return isOpen; }
    // Fades in from the current alpha with a small scale pop.
    void Show();
    void Hide();
    // Leaves the time scale alone.
    void HideNow();
    void ShowCloseButton();
    void HideCloseButton();
    // The first child of the close button, which the tutorials point at; none without one.
    engine::Transform* CloseButtonTransform() const;

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    HyperCasualButton* CloseButton() const { return closeButton.Get(); }
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    INJECTION_ACCESS
    void Construct(ITimeController* controller);

    void SetInteraction(bool on);
    void TryPauseTime();
    void TryResumeTime();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<HyperCasualButton> closeButton;
    bool autoPauseTime = false;
    int tweenId = 0;
    ITimeController* timeController = nullptr;
    bool isOpen = false;
    engine::EventToken closeToken;
};
