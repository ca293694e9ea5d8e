#include "game/GameScripts/Characters/Core/Player.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/GameScripts/Buildings/Building.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"

ENGINE_REGISTER_TYPE(Player, "Player", "Character")
REGISTER_INJECTION(Player, void)

namespace {
constexpr const char* BaseTag = "Base";
}  // namespace

void Player::Construct(IPlayerProgressManager* progressManager, PlayerUpgradesHelper* helper,
                       engine::Ref<IVibrationController> vibration) {
    playerProgressManager = progressManager;
    upgradesHelper = helper;
    vibrationController = vibration;
}

void Player::SetModules(CharacterRecruiter* recruiterModule, ::Backpack* backpackModule, ::Gang* gangModule) {
    recruiter = recruiterModule;
    backpack = backpackModule;
    gang = gangModule;
}

void Player::Haptic(void (IVibrationController::*preset)()) {
    if (IVibrationController* vibration = vibrationController.Get()) (vibration->*preset)();
}

void Player::ApplySpeed() { SetSpeed(RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::MovementSpeed)); }

void Player::ApplyRange() {
    CharacterRecruiter& module = RequiredPart(recruiter, *this, "Player", "Initialize", "recruiter");
    CharacterDetectionArea* area = module.DetectionArea();
    if (!area) ThrowMissingPart(module, "CharacterRecruiter", "Initialize", "detection area");
    area->SetScale(RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::RecruitingRange));
}

void Player::Initialize() {
    Character::Initialize();
    // A template cloned without services (tools, bare clones) keeps the template's speed and range.
    if (!upgradesHelper) return;
    ApplySpeed();
    ApplyRange();
    // Health, arrest and camouflage join here with their modules.
    handlers.clear();
    engine::Ref<Player> self(this);
    CharacterRecruiter& module = *recruiter;
    handlers.push_back(module.OnStarted.Connect([self](Recruit&) {
        if (self) self->Haptic(&IVibrationController::TriggerLightImpact);
    }));
    handlers.push_back(module.OnRecruited.Connect([self](Recruit&) {
        if (!self) return;
        if (self->townHall) self->DropOff();
        self->Haptic(&IVibrationController::TriggerMediumImpact);
    }));
    for (UpgradeId id : {UpgradeId::MovementSpeed, UpgradeId::RecruitingRange}) {
        std::shared_ptr<ReactiveInt> level = upgradesHelper->GetUpgradeLevel(id);
        if (!level) continue;
        handlers.push_back(level->OnChanged.Connect([self, id](std::int32_t) {
            if (!self) return;
            if (id == UpgradeId::MovementSpeed) self->ApplySpeed();
            else self->ApplyRange();
        }));
    }
}

void Player::Start() {
    if (!upgradesHelper) return;
    RequiredPart(backpack, *this, "Player", "Start", "backpack").Initialize();
    RequiredPart(gang, *this, "Player", "Start", "gang").Initialize(*this);
}

void Player::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(BaseTag) || townHall) return;
    townHall = other.GetComponent<Building>();
    DropOff();
    // The spy heals here once it has health.
}

void Player::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(BaseTag)) townHall = nullptr;
}

void Player::DropOff() {
    ::Backpack& bag = RequiredPart(backpack, *this, "Player", "DropOff", "backpack");
    Building* building = townHall.Get();
    if (!building || bag.IsEmpty() || !bag.CanClaim()) return;
    building->PlayPopup();
    RequiredPart(gang, *this, "Player", "DropOff", "gang").MoveAllTo(*building);
    const Price delivered = bag.CurrentItemsReward();
    OnBackpackItemsSendToBase.Raise(delivered);
    bag.ClaimAllItems();
    Haptic(&IVibrationController::TriggerSuccess);
}

void Player::OnDestroy() { handlers.clear(); }

void Player::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    engine::Field(v, "Recruiter", recruiter);
    engine::Field(v, "Backpack", backpack);
    engine::Field(v, "Gang", gang);
}
