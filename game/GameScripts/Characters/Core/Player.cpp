/*
 * Joins the spy's modules to the game's services: upgrade levels set speed, recruiting range and
 * maximum health, while module events drive vibration, the saved health and deliveries. Initialize
 * applies the values and then connects the handlers; Start prepares the backpack and the gang.
 * Arresters reach the arrest maker through StartArrestBy and StopArrestBy. Entering the base sets
 * townHall, without which DropOff delivers nothing. The run summary sections at the end look up
 * the steered spy afresh and give null when the module they report on is absent.
 */
#include "game/GameScripts/Characters/Core/Player.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/physics/Collider.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationTransparencyPop.h"
#include "game/GameScripts/Buildings/Building.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/UI.h"

ENGINE_REGISTER_TYPE(Player, "Player", "Character")
REGISTER_INJECTION(Player, void)

namespace {
constexpr const char* BaseTag = "Base";
}  // namespace

void Player::Construct(IPlayerProgressManager* progressManager, PlayerUpgradesHelper* helper,
                       engine::Ref<IVibrationController> vibration, engine::Ref<IUIFactory> ui) {
    // The progress manager and the upgrades helper are demanded with RequireService where they are
    // used; vibration and UI are weak handles, and the code carries on without them.
    playerProgressManager = progressManager;
    upgradesHelper = helper;
    vibrationController = vibration;
    uiFactory = ui;
}

void Player::SetModules(CharacterRecruiter* recruiterModule, ::Backpack* backpackModule, ::Gang* gangModule) {
    recruiter = recruiterModule;
    backpack = backpackModule;
    gang = gangModule;
}

void Player::SetArrestModules(CharacterArrestMaker* arrestModule, CharacterCamouflage* camouflageModule) {
    arrestMaker = arrestModule;
    camouflage = camouflageModule;
}

// The preset is a pointer to a member function, so each caller names the strength it wants and the
// test for a missing controller stays in one place.
void Player::Haptic(void (IVibrationController::*preset)()) {
    if (IVibrationController* vibration = vibrationController.Get()) (vibration->*preset)();
}

void Player::ApplySpeed() { SetSpeed(RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::MovementSpeed)); }

void Player::ApplyRange() {
    // The range is the scale of the recruiter's detection area, so both the recruiter and its area
    // must be there; either one missing is reported as a missing part.
    CharacterRecruiter& module = RequiredPart(recruiter, *this, "Player", "Initialize", "recruiter");
    CharacterDetectionArea* area = module.DetectionArea();
    if (!area) ThrowMissingPart(module, "CharacterRecruiter", "Initialize", "detection area");
    area->SetScale(RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::RecruitingRange));
}

void Player::ApplyMaxHealth() {
    if (CharacterHealth* health = Health()) {
        health->Initialize(RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::MaxHealth));
    }
}

void Player::RestoreHealth() {
    CharacterHealth* health = Health();
    auto& record = RequireService(playerProgressManager).PlayerProgress();
    // The finite test is needed because NaN < 0 is false. A saved -5 or NaN is logged and becomes
    // 0, which the check below skips; a saved 40 is passed on to the health module.
    if (!std::isfinite(record.CurrentHealth) || record.CurrentHealth < 0) {
        engine::Log::Warning("Player on '{}': the saved CurrentHealth {} is no health; the spy starts full.", Name(),
                             record.CurrentHealth);
        record.CurrentHealth = 0;
    }
    // 0 stands for no saved health.
    if (health && record.CurrentHealth != 0) health->SetHealthSilent(record.CurrentHealth);
}

void Player::Initialize() {
    Character::Initialize();
    // A template cloned without services (tools, bare clones) keeps the template's speed and range.
    if (!upgradesHelper) return;
    ApplySpeed();
    ApplyRange();
    // Must precede RestoreHealth: it initializes the health module with the maximum, and the saved
    // value is then laid over it.
    ApplyMaxHealth();
    RestoreHealth();
    if (CharacterArrestMaker* module = arrestMaker.Get()) module->Initialize();
    if (CharacterCamouflage* module = camouflage.Get()) module->Initialize();
    ListenToModules();
}

void Player::ListenToModules() {
    // Drops the earlier connections, so a repeated Initialize does not make each event fire its
    // handler twice.
    handlers.clear();
    // Handlers capture this weak handle and test it, since a module or an upgrade level may raise
    // an event after the player is gone.
    engine::Ref<Player> self(this);
    // Shared by the start of an arrest and its completion; OnRecovered below is the counterpart
    // that switches the recruiter on again.
    auto deactivateRecruiter = [self] {
        if (self && self->recruiter) self->recruiter->Deactivate();
    };
    if (CharacterArrestMaker* module = arrestMaker.Get()) {
        handlers.push_back(module->OnArrestingStarted.Connect([self, deactivateRecruiter] {
            deactivateRecruiter();
            if (self) self->Haptic(&IVibrationController::TriggerHeavyImpact);
        }));
        handlers.push_back(module->OnArrested.Connect([self, deactivateRecruiter] {
            if (self) self->Haptic(&IVibrationController::TriggerHeavyImpact);
            deactivateRecruiter();
        }));
        handlers.push_back(module->OnRecovered.Connect([self] {
            if (self && self->recruiter) self->recruiter->Activate();
        }));
    }
    if (CharacterHealth* health = Health()) {
        handlers.push_back(health->OnDamage.Connect([self] {
            if (!self) return;
            ::UI* root = self->uiFactory ? self->uiFactory->UI() : nullptr;
            // The vignette needs the whole chain of factory, UI and vignette, but the vibration
            // comes without it too.
            if (root && root->DamageVignette()) root->DamageVignette()->StartAnimation();
            self->Haptic(&IVibrationController::TriggerHeavyImpact);
        }));
        handlers.push_back(health->OnChanged.Connect([self] {
            if (!self || !self->Health()) return;
            // Keeps the progress record in step with each change. Health that drops to 0 is stored
            // as 0, which RestoreHealth reads as no saved health.
            RequireService(self->playerProgressManager).PlayerProgress().CurrentHealth = self->Health()->CurrentHealth();
        }));
    }
    // Dereferenced without a test because Initialize runs ApplyRange first, and that demands the
    // recruiter.
    CharacterRecruiter& module = *recruiter;
    handlers.push_back(module.OnStarted.Connect([self](Recruit&) {
        if (self) self->Haptic(&IVibrationController::TriggerLightImpact);
    }));
    handlers.push_back(module.OnRecruited.Connect([self](Recruit&) {
        if (!self) return;
        // A recruit won while standing in the base is delivered at once, since the trigger is not
        // entered again for it.
        if (self->townHall) self->DropOff();
        self->Haptic(&IVibrationController::TriggerMediumImpact);
    }));
    // One handler per upgrade, each with its own copy of id. The new level it receives is ignored,
    // because the Apply methods ask the helper for the current value.
    for (UpgradeId id : {UpgradeId::MovementSpeed, UpgradeId::RecruitingRange, UpgradeId::MaxHealth}) {
        std::shared_ptr<ReactiveInt> level = upgradesHelper->GetUpgradeLevel(id);
        if (!level) continue;
        handlers.push_back(level->OnChanged.Connect([self, id](std::int32_t) {
            if (!self) return;
            if (id == UpgradeId::MovementSpeed) self->ApplySpeed();
            else if (id == UpgradeId::RecruitingRange) self->ApplyRange();
            else self->ApplyMaxHealth();
        }));
    }
}

void Player::Start() {
    // The same condition as in Initialize: a clone without services leaves backpack and gang
    // untouched.
    if (!upgradesHelper) return;
    RequiredPart(backpack, *this, "Player", "Start", "backpack").Initialize();
    RequiredPart(gang, *this, "Player", "Start", "gang").Initialize(*this);
}

void Player::StartArrestBy(IArrester& arrester) {
    // The arrest maker is required here, although Initialize accepts a player without one.
    RequiredPart(arrestMaker, *this, "Player", "StartArrestBy", "arrest maker").StartArrestingBy(arrester);
    Haptic(&IVibrationController::TriggerHeavyImpact);
}

void Player::StopArrestBy(IArrester& arrester) {
    RequiredPart(arrestMaker, *this, "Player", "StopArrestBy", "arrest maker").StopArrestingBy(arrester);
}

void Player::OnTriggerEnter(engine::Collider& other) {
    // While townHall is set, further base colliders are ignored, so one stay in the base delivers
    // and heals on entry only once.
    if (!other.CompareTag(BaseTag) || townHall) return;
    // A tagged collider without a Building leaves townHall empty: DropOff then returns early, but
    // healing still takes place.
    townHall = other.GetComponent<Building>();
    DropOff();
    CharacterHealth* health = Health();
    // At full health both the healing and its vibration are skipped.
    if (health && !health->IsFull()) {
        health->HealAll();
        Haptic(&IVibrationController::TriggerMediumImpact);
    }
}

void Player::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(BaseTag)) townHall = nullptr;
}

void Player::DropOff() {
    ::Backpack& bag = RequiredPart(backpack, *this, "Player", "DropOff", "backpack");
    Building* building = townHall.Get();
    // These tests come before any effect, so the popup, the gang's move and the event happen only
    // for a delivery that can be claimed.
    if (!building || bag.IsEmpty() || !bag.CanClaim()) return;
    building->PlayPopup();
    RequiredPart(gang, *this, "Player", "DropOff", "gang").MoveAllTo(*building);
    // The reward is read and announced before ClaimAllItems, while the items it is computed from
    // are still in the backpack.
    const Price delivered = bag.CurrentItemsReward();
    OnBackpackItemsSendToBase.Raise(delivered);
    bag.ClaimAllItems();
    Haptic(&IVibrationController::TriggerSuccess);
}

// Ends the subscriptions to modules and upgrade levels together with the player.
void Player::OnDestroy() { handlers.clear(); }

void Player::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    // These names are the keys under which the module references are visited, so renaming one also
    // changes what the visitor sees.
    engine::Field(v, "Recruiter", recruiter);
    engine::Field(v, "Backpack", backpack);
    engine::Field(v, "Gang", gang);
    engine::Field(v, "ArrestMaker", arrestMaker);
    engine::Field(v, "Camouflage", camouflage);
}

namespace {

// The steered spy, or none while none is handed over.
Player* SteeredSpy() {
    // Each link may be missing, and the cast gives null when the steered character is not a
    // Player; the sections below test only the final result.
    ServicesLocator* locator = ServicesLocator::Instance();
    IPlayerController* control = locator ? locator->GetService<IPlayerController>() : nullptr;
    return control ? dynamic_cast<Player*>(control->Player()) : nullptr;
}

nlohmann::json PriceJson(const Price& price) {
    nlohmann::json out = nlohmann::json::object();
    // Keyed by currency, so a repeated id keeps its last amount: 3 and then 5 of the same currency
    // come out as 5.
    for (const Currency& c : price.Currencies) out[ToString(c.Id())] = c.Amount();
    return out;
}

}  // namespace

REGISTER_RUN_SUMMARY_SECTION("backpack", []() -> nlohmann::json {
    Player* spy = SteeredSpy();
    ::Backpack* bag = spy ? spy->Backpack() : nullptr;
    // A null pointer turns into a JSON null, which differs from a backpack that exists but holds
    // nothing: that one gives an empty items array.
    if (!bag || !bag->Items()) return nullptr;
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : bag->Items()->Items) {
        // Empty entries are left out, so the array can be shorter than the backpack's own list.
        if (item) items.push_back({{"id", ToString(item->Id)}, {"count", item->Count}});
    }
    return {{"items", items}, {"weight", bag->CurrentItemsWeight()}, {"maxSpace", bag->MaxSpace()},
            {"reward", PriceJson(bag->CurrentItemsReward())}};
});

REGISTER_RUN_SUMMARY_SECTION("gang", []() -> nlohmann::json {
    Player* spy = SteeredSpy();
    ::Gang* gang = spy ? spy->Gang() : nullptr;
    if (!gang) return nullptr;
    nlohmann::json slots = nlohmann::json::array();
    // Each slot becomes an array of three numbers in the order x, y, z, listed in the order of
    // Members.
    for (const auto& m : gang->Members()) slots.push_back({m.slot.x, m.slot.y, m.slot.z});
    return {{"members", gang->Members().size()}, {"slots", slots}};
});

REGISTER_RUN_SUMMARY_SECTION("health", []() -> nlohmann::json {
    Player* spy = SteeredSpy();
    CharacterHealth* health = spy ? spy->Health() : nullptr;
    // Only a missing module gives null; health of 0 is still reported, with its maximum.
    if (!health) return nullptr;
    return {{"current", health->CurrentHealth()}, {"max", health->MaxHealth()}};
});

REGISTER_RUN_SUMMARY_SECTION("arrest", []() -> nlohmann::json {
    Player* spy = SteeredSpy();
    CharacterArrestMaker* arrest = spy ? spy->ArrestMaker() : nullptr;
    if (!arrest) return nullptr;
    // Progress is the normalized value, not seconds, and is reported along with the number of
    // arresters even when the spy is not held.
    return {{"progress", arrest->ArrestProgressNormalized()}, {"held", arrest->IsHeld()},
            {"arresters", arrest->ArrestersCount()}};
});

REGISTER_RUN_SUMMARY_SECTION("camouflage", []() -> nlohmann::json {
    Player* spy = SteeredSpy();
    CharacterCamouflage* camouflage = spy ? spy->Camouflage() : nullptr;
    // The record can be missing even when the module exists, and either case gives null.
    const auto* record = camouflage ? camouflage->Record() : nullptr;
    if (!record) return nullptr;
    return {{"unlocked", record->IsUnlocked.Value()}, {"camouflageTime", record->CamouflageTime.Value()},
            {"recoveryTime", record->RecoveryTime.Value()}, {"modelIndex", record->CamoModelIndex}};
});
