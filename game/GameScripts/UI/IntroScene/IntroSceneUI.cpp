/*
 * Runs the intro overlay from its button press to its removal. OnEnable ties the press to
 * PlayFadeOut, which triggers the animator; the two operations registered here by name are then
 * called by the animation, one raising OnFadedOut and the other asking the UI factory to destroy
 * the overlay. With no animator, PlayFadeOut calls both itself, in that order.
 */
#include "game/GameScripts/UI/IntroScene/IntroSceneUI.h"

#include "engine/animation/Animator.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

ENGINE_REGISTER_TYPE(IntroSceneUI, "IntroSceneUI", "Behaviour")
REGISTER_INJECTION(IntroSceneUI, void)

namespace {
// The comma expression runs both registrations while the constant is initialised, then yields
// true.
const bool operationsRegistered =
    (engine::TypeRegistry::RegisterOperation<IntroSceneUI>("IntroSceneUI", "InvokeOnFadedOut",
                                                           &IntroSceneUI::InvokeOnFadedOut),
     engine::TypeRegistry::RegisterOperation<IntroSceneUI>("IntroSceneUI", "InvokeOnFadeOutFinished",
                                                           &IntroSceneUI::InvokeOnFadeOutFinished),
     true);
}  // namespace

const int IntroSceneUI::FadeOut = engine::Animator::StringToHash("FadeOut");

void IntroSceneUI::OnEnable() {
    (void)operationsRegistered;
    HyperCasualButton* pressed = button.Get();
    if (!pressed) {
        engine::Log::Error("The intro overlay '{}' has no button: the intro cannot go on.", Name());
        return;
    }
    engine::Ref<IntroSceneUI> self(this);
    click = pressed->OnClickUp.Connect([self] {
        if (self) self->PlayFadeOut();
    });
}

// Assigning an empty connection drops the click handler; OnEnable makes a new one.
void IntroSceneUI::OnDisable() { click = {}; }

void IntroSceneUI::PlayFadeOut() {
    if (button) button->Deactivate();
    if (animator) {
        animator->SetTrigger(FadeOut);
        return;
    }
    // Without its fade the overlay still lets the intro go on rather than hold the first run for ever.
    engine::Log::Error("The intro overlay '{}' has no animator to fade out with: it goes at once.", Name());
    // Listeners of OnFadedOut may destroy this overlay, so the Ref is tested again before the
    // second call.
    engine::Ref<IntroSceneUI> self(this);
    InvokeOnFadedOut();
    if (self) InvokeOnFadeOutFinished();
}

void IntroSceneUI::InvokeOnFadeOutFinished() { RequireService(uiFactory).DestroyIntroSceneUI(); }

void IntroSceneUI::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "animator", animator);
    engine::Field(v, "button", button);
}
