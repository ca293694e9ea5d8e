/*
 * Turns a timer's progress into two states: running, with fill and time text shown and the button
 * inactive, and finished, with both hidden and the button active. UpdateFill can be called every
 * frame, as isFillActive lets the switch run only when the state changes.
 */
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Utilities/Extensions/DateTimeExtensions.h"

void HyperCasualButtonTimer::UpdateFill(float progress01, float currentTime) {
    // Only exactly 0 counts as finished. A progress of 0.5 with 30 s left shows a half fill and
    // the text for 30 seconds.
    if (progress01 == 0) {
        if (isFillActive != false) DeactivateFill();
        return;
    }
    if (isFillActive != true) ActivateFill();
    if (Text()) Text()->SetText(DateTimeExtensions::SecondsToTimeString(currentTime));
    if (fill) fill->SetFillAmount(progress01);
}

void HyperCasualButtonTimer::SetFillShown(bool shown) {
    if (fill) fill->GetGameObject().SetActive(shown);
    if (Text()) Text()->GetGameObject().SetActive(shown);
}

void HyperCasualButtonTimer::ActivateFill() {
    isFillActive = true;
    Deactivate();
    SetFillShown(true);
}

void HyperCasualButtonTimer::DeactivateFill() {
    isFillActive = false;
    Activate();
    SetFillShown(false);
}

void HyperCasualButtonTimer::Show() { GetGameObject().SetActive(true); }
void HyperCasualButtonTimer::Hide() { GetGameObject().SetActive(false); }

// The lock icon is independent of the timer: UpdateFill never touches it.
void HyperCasualButtonTimer::ShowLockIcon() {
    if (lockIcon) lockIcon->GetGameObject().SetActive(true);
}

void HyperCasualButtonTimer::HideLockIcon() {
    if (lockIcon) lockIcon->GetGameObject().SetActive(false);
}

void HyperCasualButtonTimer::VisitFields(engine::FieldVisitor& v) {
    HyperCasualButton::VisitFields(v);
    engine::Field(v, "lockIcon", lockIcon);
    engine::Field(v, "fill", fill);
}

ENGINE_REGISTER_TYPE(HyperCasualButtonTimer, "HyperCasualButtonTimer", "HyperCasualButton")
