/*
 * Turns one click of the next button into the spy's return to play. Each opening connects the
 * button, and the click drops that connection before doing its work, in a fixed order: move the
 * spy, reset its pose and arrest progress, turn recruiting on, reopen the HUD and enable the
 * controller last. The map, view, modules, HUD and controller are each checked separately, so one
 * that is absent skips only its own step.
 */
#include "game/GameScripts/UI/Windows/ArrestWindow.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/UI.h"

ENGINE_REGISTER_TYPE(ArrestWindow, "ArrestWindow", "UIWindow")
REGISTER_INJECTION(ArrestWindow, void)

void ArrestWindow::Construct(engine::Ref<IUIFactory> ui, engine::Ref<IPlayerController> controller,
                             IGameFactory* factory) {
    uiFactory = ui;
    playerController = controller;
    gameFactory = factory;
}

void ArrestWindow::SetNextButton(HyperCasualButton* value) { nextButton = value; }

void ArrestWindow::SignEvents() {
    HyperCasualButton* button = nextButton.Get();
    if (!button) return;
    // The handler captures a handle and tests it, so a click that arrives after the window is gone
    // does nothing.
    engine::Ref<ArrestWindow> self(this);
    next = button->OnClickUp.Connect([self] {
        if (self) self->NextButtonOnOnClickUp();
    });
}

void ArrestWindow::RemoveEvents() { next = {}; }

void ArrestWindow::NextButtonOnOnClickUp() {
    // One click per opening.
    next = {};
    Spy* spy = RequireService(gameFactory).Spy();
    Map* map = gameFactory->Map();
    // The connection is already dropped here, so after this return further clicks do nothing until
    // the window opens again.
    if (!spy) {
        engine::Log::Error("ArrestWindow on '{}': there is no spy to respawn.", Name());
        return;
    }
    if (map && map->RespawnPoint()) {
        spy->Teleport(map->RespawnPoint()->Position());
    } else {
        // A missing map or respawn point costs only the move; the steps below still run on the spy
        // where it stands.
        engine::Log::Error("ArrestWindow on '{}': the city has no respawn point; the spy stays where it was.", Name());
    }
    if (CharacterView* view = spy->View()) view->PlayIdle();
    if (CharacterArrestMaker* arrest = spy->ArrestMaker()) arrest->ClearArrestProgress();
    if (CharacterRecruiter* recruiter = spy->Recruiter()) recruiter->Activate();
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    // Opening the HUD raises the open event shared by the windows, and that is what closes this
    // one if it is still open; there is no close call here.
    if (root && root->HUD()) root->HUD()->OpenAnimated();
    if (IPlayerController* controller = playerController.Get()) controller->Enable();
}

void ArrestWindow::VisitFields(engine::FieldVisitor& v) {
    UIWindow::VisitFields(v);
    engine::Field(v, "nextButton", nextButton);
}
