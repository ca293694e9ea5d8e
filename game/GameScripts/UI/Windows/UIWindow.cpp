/*
 * Opens and closes a window through its alpha, scale and input blocking, either at once or over a
 * routine on unscaled time. Opening activates the object, sets isOpen, raises the shared open
 * event, then calls SignEvents and Open; closing clears isOpen and calls RemoveEvents and Close.
 * Windows subscribe to that event in Awake, and an open one closes itself when another opens.
 * Start picks the first state from closeOnStart.
 */
#include "game/GameScripts/UI/Windows/UIWindow.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameScripts/Utilities/Easing/EasingFunctionsSingle.h"

namespace {

const engine::Vector3 ClosedScale(0.9f, 0.9f, 0.9f);
constexpr float Overshoot = 1.70158f;

}  // namespace

// One event for all windows, built on first use. It outlives them, which is why OnDestroy must
// unsubscribe.
engine::Event<UIWindow*>& UIWindow::OnOpen() {
    static engine::Event<UIWindow*> onOpen;
    return onOpen;
}

void UIWindow::FetchParts() {
    // The open and close methods fetch too, so they work on a window whose Awake has not run; the
    // flag also keeps the missing-group error to one report.
    if (fetched) return;
    fetched = true;
    canvasGroup = GetComponent<engine::CanvasGroup>();
    baseRect = &GetTransform();
    if (!canvasGroup) engine::Log::Error("The window '{}' has no canvas group: it cannot fade or block input.", Name());
}

void UIWindow::Awake() {
    FetchParts();
    // The handler holds a handle, not the window: a world torn down without callbacks leaves it behind.
    engine::Ref<UIWindow> self(this);
    openToken = OnOpen().Subscribe([self](UIWindow* opening) {
        if (UIWindow* window = self.Get()) window->OnAnyWindowOpened(opening);
    });
}

void UIWindow::Start() {
    if (closeOnStart) {
        CloseNow();
    } else {
        OpenNow();
    }
}

void UIWindow::OnDestroy() {
    RemoveEvents();
    OnOpen().Unsubscribe(openToken);
    openToken = {};
}

void UIWindow::OnAnyWindowOpened(UIWindow* window) {
    // The opening window gets its own event with isOpen already true, so without the first test it
    // would close itself.
    if (window != this && isOpen) CloseAnimated();
}

void UIWindow::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void UIWindow::SetInteraction(bool on) {
    if (!canvasGroup) return;
    canvasGroup->SetBlocksRaycasts(on);
    canvasGroup->SetInteractable(on);
}

void UIWindow::OpenNow() {
    FetchParts();
    GetGameObject().SetActive(true);
    StopMenuAnimation();
    SetAlpha(1);
    baseRect->SetLocalScale(engine::Vector3::One);
    SetInteraction(true);
    isOpen = true;
    OnOpen().Raise(this);
    SignEvents();
    Open();
}

void UIWindow::OpenAnimated() {
    FetchParts();
    GetGameObject().SetActive(true);
    StartMenuAnimation(1, engine::Vector3::One);
    SetInteraction(true);
    isOpen = true;
    // Raised before SignEvents, so the other windows have dropped their connections by the time
    // this one makes its own. Opening a window that is already open runs SignEvents again with no
    // RemoveEvents between, so overrides must replace connections, not add them.
    OnOpen().Raise(this);
    SignEvents();
    Open();
}

void UIWindow::CloseNow() {
    FetchParts();
    StopMenuAnimation();
    SetAlpha(0);
    baseRect->SetLocalScale(ClosedScale);
    GetGameObject().SetActive(false);
    SetInteraction(false);
    isOpen = false;
    RemoveEvents();
    Close();
}

void UIWindow::CloseAnimated() {
    FetchParts();
    StartMenuAnimation(0, ClosedScale);
    SetInteraction(false);
    // Cleared at the start of the fade, not its end: the object stays active while fading, but
    // another window's opening no longer restarts the close.
    isOpen = false;
    RemoveEvents();
    Close();
}

void UIWindow::StopMenuAnimation() {
    if (!menuAnimation) return;
    StopRoutine(menuAnimation);
    menuAnimation = {};
}

void UIWindow::StartMenuAnimation(float endAlpha, engine::Vector3 endScale) {
    StopMenuAnimation();
    // Without time to animate, or outside the hierarchy where no routine runs, the window takes its end state
    // at once rather than staying open and invisible.
    if (animationTime <= 0 || !GetGameObject().ActiveInHierarchy()) {
        SetAlpha(endAlpha);
        baseRect->SetLocalScale(endScale);
        FinishMenuAnimation(endAlpha);
        return;
    }
    menuAnimation = StartRoutine(MenuAnimation(endAlpha, endScale), "menu animation of '" + Name() + "'");
}

engine::Routine UIWindow::MenuAnimation(float endAlpha, engine::Vector3 endScale) {
    float elapsed = 0;
    // Starting from the current values lets a reversal continue without a jump: a close
    // interrupted at alpha 0.4 reopens from 0.4.
    const float startAlpha = canvasGroup ? canvasGroup->Alpha() : endAlpha;
    const engine::Vector3 startScale = baseRect->LocalScale();
    while (elapsed < animationTime) {
        elapsed += engine::Time::UnscaledDeltaTime();
        // The ease's overshoot is cut off, so the end values are reached before the time is up.
        float t = engine::Math::Clamp01(EasingFunctionsSingle::EaseOutBack(elapsed / animationTime, Overshoot));
        // Closing from alpha 1 and scale 1, a t of 0.5 gives alpha 0.5 and scale 0.95.
        SetAlpha(startAlpha + (endAlpha - startAlpha) * t);
        baseRect->SetLocalScale(engine::Vector3(startScale.x + (endScale.x - startScale.x) * t,
                                                startScale.y + (endScale.y - startScale.y) * t,
                                                startScale.z + (endScale.z - startScale.z) * t));
        co_await engine::NextFrame{};
    }
    // The handle is cleared first because the routine is ending by itself; a later
    // StopMenuAnimation then has nothing to stop.
    menuAnimation = {};
    FinishMenuAnimation(endAlpha);
}

void UIWindow::FinishMenuAnimation(float endAlpha) {
    // Without a canvas group the target alpha decides, so a close to 0 still deactivates the
    // object and an open to 1 leaves it active.
    float alpha = canvasGroup ? canvasGroup->Alpha() : endAlpha;
    if (alpha <= 0) GetGameObject().SetActive(false);
}

void UIWindow::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "animationTime", animationTime);
    engine::Field(v, "closeOnStart", closeOnStart);
}

ENGINE_REGISTER_TYPE(UIWindow, "UIWindow", "Behaviour")
