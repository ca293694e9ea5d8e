/*
 * Adds two ways of closing to the canvas group fader: a timer and a pointer press. The show
 * overrides let the base class do the fading and then start the countdown, which runs as a delayed
 * call under its own id. Update polls the pointer, and OnDestroy drops a countdown that is still
 * pending.
 */
#include "game/GameScripts/UI/Common/InfoPopup.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Services/InputController/IInputController.h"

void InfoPopup::Show(const std::string& value) {
    SetText(value);
    Show();
    StartAutoHide();
}

void InfoPopup::Show(float duration) {
    CanvasGroupFader::Show(duration);
    StartAutoHide();
}

void InfoPopup::ShowNow() {
    CanvasGroupFader::ShowNow();
    StartAutoHide();
}

void InfoPopup::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

// Apart from the fader's id, so that a show does not cancel the pending hide it has just started.
std::string InfoPopup::AutoHideId() const { return fmt::format("{0}_autoHide", GetInstanceID()); }

void InfoPopup::StartAutoHide() {
    if (autoHideDelay <= 0) return;
    // Showing again restarts the countdown; otherwise the earlier one would close the popup too
    // soon. It also makes a second start within one show harmless.
    engine::Tweens::Kill(AutoHideId());
    engine::Ref<InfoPopup> self(this);
    engine::Tweens::DelayedCall(
        autoHideDelay,
        [self] {
            // The popup may be gone by the time the delay ends, so the reference is tested before
            // use.
            if (self) self->Hide();
        },
        true)
        .SetId(AutoHideId());
}

void InfoPopup::Update() {
    if (inputController && inputController->GetPointerDown()) Hide();
}

void InfoPopup::OnDestroy() {
    engine::Tweens::Kill(AutoHideId());
    CanvasGroupFader::OnDestroy();
}

void InfoPopup::VisitFields(engine::FieldVisitor& v) {
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "text", text);
    engine::Field(v, "autoHideDelay", autoHideDelay);
}

REGISTER_INJECTION(InfoPopup, void)
ENGINE_REGISTER_TYPE(InfoPopup, "InfoPopup", "CanvasGroupFader")
