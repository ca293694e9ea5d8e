/*
 * Keeps what a click subscription needs for its whole life: the button found on the same object,
 * the token that ends the subscription, and the injected factory, which has to be there before the
 * first click.
 */
#pragma once
// On the HUD's upgrades button: each click opens the upgrades popup.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class HyperCasualButton;
class IUIFactory;

class PlayerUpgradesButtonClickHandler : public engine::Behaviour, public IInjectable {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory) { uiFactory = std::move(factory); }

    void OnClick();

    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<HyperCasualButton> button;
    // Identifies the subscription made in Awake; OnDestroy hands it back and resets it.
    engine::EventToken clickToken;
};
