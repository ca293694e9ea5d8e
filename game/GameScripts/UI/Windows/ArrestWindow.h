#pragma once
// Opened after an arrest. Its next button puts the spy at the city's respawn point, clears the arrest, gives
// recruiting and control back and reopens the HUD: once per opening.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"

class HyperCasualButton;
class IGameFactory;
class IPlayerController;
class IUIFactory;

class ArrestWindow : public UIWindow, public IInjectable {
public:
    HyperCasualButton* NextButton() const { return nextButton.Get(); }
    void SetNextButton(HyperCasualButton* value);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void SignEvents() override;
    void RemoveEvents() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> ui, engine::Ref<IPlayerController> controller, IGameFactory* factory);

    void NextButtonOnOnClickUp();

    engine::Ref<HyperCasualButton> nextButton;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IPlayerController> playerController;
    IGameFactory* gameFactory = nullptr;
    engine::ScopedConnection next;
};
