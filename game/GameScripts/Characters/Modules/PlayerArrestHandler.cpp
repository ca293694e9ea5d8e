/*
 * Joins two signals, the arrest module's arrest and the health module's death, into one path of
 * consequences. Awake finds the player on its own object and connects to whichever of the two
 * modules the player has; both callbacks end in OnCaught, which strips the spy, opens the arrest
 * window and then tells the listeners through a static event. The arrest module's held state keeps
 * that path from running twice, and nothing here releases it.
 */
#include "game/GameScripts/Characters/Modules/PlayerArrestHandler.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Core/Player.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/ArrestWindow.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"

ENGINE_REGISTER_TYPE(PlayerArrestHandler, "PlayerArrestHandler", "Behaviour")
REGISTER_INJECTION(PlayerArrestHandler, void)

engine::Event<>& PlayerArrestHandler::OnPlayerArrested() {
    // One event shared by all handlers and built on the first call, so a listener can connect
    // before a handler exists.
    static engine::Event<> event;
    return event;
}

void PlayerArrestHandler::Construct(engine::Ref<IPlayerController> controller, engine::Ref<IUIFactory> ui,
                                    IAnalyticsManager* analytics) {
    playerController = controller;
    uiFactory = ui;
    analyticsManager = analytics;
}

void PlayerArrestHandler::Awake() {
    player = GetComponent<Player>();
    Player* spy = player.Get();
    if (!spy) return;
    engine::Ref<PlayerArrestHandler> self(this);
    if (CharacterArrestMaker* maker = spy->ArrestMaker()) {
        arrested = maker->OnArrested.Connect([self] {
            if (self) self->OnCaught(false);
        });
    }
    if (CharacterHealth* health = spy->Health()) {
        killed = health->OnKilled.Connect([self] {
            if (self) self->OnCaught(true);
        });
    }
}

void PlayerArrestHandler::OnDestroy() {
    arrested = {};
    killed = {};
}

void PlayerArrestHandler::OnCaught(bool killedNow) {
    Player* spy = player.Get();
    if (!spy) return;
    CharacterArrestMaker* maker = spy->ArrestMaker();
    CharacterHealth* health = spy->Health();
    // Held means the consequences have already started. A death then passes killedNow as true and
    // only refills the health; a second arrest passes false and changes nothing.
    if (maker && maker->IsHeld()) {
        if (killedNow && health) health->Refill(true);
        return;
    }
    // Holding comes before the other steps, so a signal raised by one of them returns at the check
    // above instead of starting the sequence again. A missing part skips just its own step.
    if (maker) maker->Hold();
    if (IPlayerController* controller = playerController.Get()) controller->Disable();
    if (CharacterRecruiter* recruiter = spy->Recruiter()) recruiter->Deactivate();
    if (Backpack* backpack = spy->Backpack()) backpack->Clear();
    if (Gang* gang = spy->Gang()) gang->Clear();
    if (CharacterView* view = spy->View()) view->PlayArrest();
    if (health) health->Refill(true);
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    if (root && root->ArrestWindow()) root->ArrestWindow()->OpenAnimated();
    OnPlayerArrested().Raise();
    if (analyticsManager) {
        analyticsManager->SendProgressionEvent(IAnalyticsManager::EventProgressionType::Fail,
                                               IAnalyticsManager::EventLevelType::Regular);
    }
}
