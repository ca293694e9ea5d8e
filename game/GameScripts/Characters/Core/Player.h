#pragma once
// The character the player steers. It wires the spy's modules: the upgrades set its speed, recruiting range and
// health, arrests and recruiting switch the recruiter and play haptics, the health is saved on every change,
// and walking into the base delivers the gang and heals the spy. Areas may detect it (guards' fields of view);
// being detected changes nothing on it, and it never stops being detectable.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/IArrestable.h"
#include "game/GameScripts/Characters/Core/IDetectable.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class Backpack;
class Building;
class CharacterArrestMaker;
class CharacterCamouflage;
class CharacterRecruiter;
class Gang;
class IConfigsProvider;
class IUIFactory;
class IPlayerProgressManager;
class IVibrationController;
class PlayerUpgradesHelper;

class Player : public Character, public IDetectable, public IArrestable, public IInjectable {
public:
    // A copy of the delivered reward at each delivery.
    engine::Event<const Price&> OnBackpackItemsSendToBase;

    CharacterRecruiter* Recruiter() const { return recruiter.Get(); }
    ::Backpack* Backpack() const { return backpack.Get(); }
    ::Gang* Gang() const { return gang.Get(); }
    CharacterArrestMaker* ArrestMaker() const { return arrestMaker.Get(); }
    CharacterCamouflage* Camouflage() const { return camouflage.Get(); }
    void SetModules(CharacterRecruiter* recruiterModule, ::Backpack* backpackModule, ::Gang* gangModule);
    void SetArrestModules(CharacterArrestMaker* arrestModule, CharacterCamouflage* camouflageModule);
    // The base it stands in, or none.
    Building* TownHall() const { return townHall.Get(); }

    void OnDetected(Character&) override {}
    void OnLost(Character&) override {}
    engine::Event<IDetectable*>& OnNonDetectable() override { return onNonDetectable; }

    void StartArrestBy(IArrester& arrester) override;
    void StopArrestBy(IArrester& arrester) override;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    Player() = default;
    void Initialize() override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progressManager, PlayerUpgradesHelper* helper,
                   engine::Ref<IVibrationController> vibration, engine::Ref<IUIFactory> ui);

    void ApplySpeed();
    void ApplyRange();
    void ApplyMaxHealth();
    void RestoreHealth();
    void ListenToModules();
    void DropOff();
    void Haptic(void (IVibrationController::*preset)());

    engine::Ref<CharacterRecruiter> recruiter;
    engine::Ref<::Backpack> backpack;
    engine::Ref<::Gang> gang;
    engine::Ref<CharacterArrestMaker> arrestMaker;
    engine::Ref<CharacterCamouflage> camouflage;
    IPlayerProgressManager* playerProgressManager = nullptr;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    engine::Ref<IVibrationController> vibrationController;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<Building> townHall;
    engine::Event<IDetectable*> onNonDetectable;
    std::vector<engine::ScopedConnection> handlers;
};
