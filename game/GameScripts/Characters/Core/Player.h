#pragma once
// The character the player steers. It wires the spy's modules: the upgrades set its speed and recruiting range,
// recruiting plays haptics, and walking into the base delivers the gang. Areas may detect it (guards' fields of
// view); being detected changes nothing on it, and it never stops being detectable.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/IDetectable.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class Backpack;
class Building;
class CharacterRecruiter;
class Gang;
class IConfigsProvider;
class IPlayerProgressManager;
class IVibrationController;
class PlayerUpgradesHelper;

class Player : public Character, public IDetectable, public IInjectable {
public:
    // A copy of the delivered reward at each delivery.
    engine::Event<const Price&> OnBackpackItemsSendToBase;

    CharacterRecruiter* Recruiter() const { return recruiter.Get(); }
    ::Backpack* Backpack() const { return backpack.Get(); }
    ::Gang* Gang() const { return gang.Get(); }
    void SetModules(CharacterRecruiter* recruiterModule, ::Backpack* backpackModule, ::Gang* gangModule);
    // The base it stands in, or none.
    Building* TownHall() const { return townHall.Get(); }

    void OnDetected(Character&) override {}
    void OnLost(Character&) override {}
    engine::Event<IDetectable*>& OnNonDetectable() override { return onNonDetectable; }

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
                   engine::Ref<IVibrationController> vibration);

    void ApplySpeed();
    void ApplyRange();
    void DropOff();
    void Haptic(void (IVibrationController::*preset)());

    engine::Ref<CharacterRecruiter> recruiter;
    engine::Ref<::Backpack> backpack;
    engine::Ref<::Gang> gang;
    IPlayerProgressManager* playerProgressManager = nullptr;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    engine::Ref<IVibrationController> vibrationController;
    engine::Ref<Building> townHall;
    engine::Event<IDetectable*> onNonDetectable;
    std::vector<engine::ScopedConnection> handlers;
};
