/*
 * Opens and closes a popup with a short fade and scale, and can pause the world while it is open.
 * Show, Hide and HideNow share isOpen and a single tween id, and each kills the running transition
 * before starting its own. Events and hooks fire at the start of a transition, not at its end.
 */
#include "game/GameScripts/UI/Popups/UIPopup.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Services/TimeController/ITimeController.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "engine/ui/UITweens.h"

namespace {

constexpr float PopTime = 0.1f;
constexpr float PopScale = 1.1f;
constexpr float HideTime = 0.2f;

}  // namespace

void UIPopup::Construct(ITimeController* controller) { timeController = controller; }

void UIPopup::Awake() {
    // The id must be set before HideNow, which kills tweens by it.
    tweenId = GetInstanceID();
    HideNow();
    if (closeButton) {
        engine::Ref<UIPopup> self(this);
        closeToken = closeButton->OnClickUp.Subscribe([self] {
            if (self) self->Hide();
        });
    }
}

void UIPopup::OnDestroy() {
    if (closeButton) closeButton->OnClickUp.Unsubscribe(closeToken);
    closeToken = {};
    engine::Tweens::Kill(tweenId);
}

// Hide turns input off before its fade starts, so a fading popup takes no presses.
void UIPopup::SetInteraction(bool on) {
    if (!canvasGroup) return;
    canvasGroup->SetBlocksRaycasts(on);
    canvasGroup->SetInteractable(on);
}

void UIPopup::Show() {
    isOpen = true;
    GetGameObject().SetActive(true);
    SetInteraction(true);
    engine::Tweens::Kill(tweenId);
    engine::Transform& transform = GetTransform();
    engine::Sequence pop = engine::Tweens::NewSequence().SetId(tweenId).SetUpdate(true);
    // Fade-in and growth to 1.1 share the first 0.1 s; the return to 1 takes another 0.1 s.
    if (canvasGroup) pop.Append(engine::UITweens::DoFade(*canvasGroup, 1, PopTime));
    pop.Join(engine::Tweens::DoScale(transform, PopScale, PopTime));
    pop.Append(engine::Tweens::DoScale(transform, 1.0f, PopTime));
    OnOpened.Raise();
    OnShow();
    TryPauseTime();
}

void UIPopup::Hide() {
    isOpen = false;
    SetInteraction(false);
    engine::Tweens::Kill(tweenId);
    engine::Ref<engine::GameObject> object(&GetGameObject());
    engine::Sequence fade = engine::Tweens::NewSequence().SetId(tweenId).SetUpdate(true);
    if (canvasGroup) fade.Append(engine::UITweens::DoFade(*canvasGroup, 0, HideTime));
    // The object stays active for the 0.2 s of the fade, or nothing of it would be seen. A Show in
    // that time kills this sequence, so the reopened popup is not switched off by it.
    fade.OnComplete([object] {
        if (object) object->SetActive(false);
    });
    OnClosed.Raise();
    OnHide();
    TryResumeTime();
}

// Skips the fade and, unlike Hide, leaves the time controller alone, so Awake can call it without
// setting the world's time.
void UIPopup::HideNow() {
    isOpen = false;
    SetInteraction(false);
    engine::Tweens::Kill(tweenId);
    if (canvasGroup) canvasGroup->SetAlpha(0);
    GetGameObject().SetActive(false);
    OnClosed.Raise();
    OnHide();
}

// The button's scaling part is what shows; a button without one shows and hides as a whole.
static engine::GameObject& CloseButtonPart(HyperCasualButton& button) {
    return button.BaseRect() ? button.BaseRect()->GetGameObject() : button.GetGameObject();
}

void UIPopup::ShowCloseButton() {
    if (!closeButton) return;
    CloseButtonPart(*closeButton).SetActive(true);
    closeButton->Activate();
}

void UIPopup::HideCloseButton() {
    if (!closeButton) return;
    // The reverse of ShowCloseButton's order: the button is off before its visible part goes.
    closeButton->Deactivate();
    CloseButtonPart(*closeButton).SetActive(false);
}

// Gives the close button's first child, or null when there is no button or it has no children.
engine::Transform* UIPopup::CloseButtonTransform() const {
    if (!closeButton || closeButton->GetTransform().ChildCount() == 0) return nullptr;
    return closeButton->GetTransform().GetChild(0);
}

void UIPopup::TryPauseTime() {
    if (!autoPauseTime) return;
    if (!timeController) {
        engine::Log::Error("The popup '{}' cannot pause the world: it has no time controller.", Name());
        return;
    }
    timeController->PauseTime();
}

void UIPopup::TryResumeTime() {
    if (!autoPauseTime) return;
    if (!timeController) {
        engine::Log::Error("The popup '{}' cannot resume the world: it has no time controller.", Name());
        return;
    }
    timeController->PlayNormalTime();
}

void UIPopup::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "canvasGroup", canvasGroup);
    engine::Field(v, "content", content);
    engine::Field(v, "closeButton", closeButton);
    engine::Field(v, "autoPauseTime", autoPauseTime);
}

REGISTER_INJECTION(UIPopup, void)
ENGINE_REGISTER_TYPE(UIPopup, "UIPopup", "Behaviour")
