#pragma once
// The first run's overlay over the city: a picture and a button. The press starts the animator's fade-out,
// whose events raise OnFadedOut (the intro goes on) and, at its end, have the UI factory destroy the overlay.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class Animator;
}  // namespace engine

class HyperCasualButton;
class IUIFactory;

class IntroSceneUI : public engine::Behaviour, public IInjectable {
public:
    // The hash of the animator trigger "FadeOut".
    static const int FadeOut;

    engine::Event<> OnFadedOut;

    HyperCasualButton* Button() const { return button.Get(); }
    void PlayFadeOut();
    // Called by the fade-out's animation events.
    void InvokeOnFadedOut() { OnFadedOut.Raise(); }
    void InvokeOnFadeOutFinished();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> ui) { uiFactory = ui; }

    engine::Ref<engine::Animator> animator;
    engine::Ref<HyperCasualButton> button;
    engine::Ref<IUIFactory> uiFactory;
    engine::ScopedConnection click;
};
