/*
 * Shows the saved camouflage skill on a button and passes clicks to the spy's camouflage module.
 * The skill record is the only link between the two: a click asks the module to start, and the
 * button changes when the record's values do, not in the click itself. Awake fetches the record,
 * OnEnable and OnDisable manage the click and recovery connections, and each change leads to
 * UpdateButton, which works out the whole look afresh from the record.
 */
#include "game/GameScripts/Characters/Views/CamouflageButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/PlayerConfig.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/Buttons/LockedButtonInfoShower.h"

ENGINE_REGISTER_TYPE(CamouflageButtonHandler, "CamouflageButtonHandler", "Behaviour")
REGISTER_INJECTION(CamouflageButtonHandler, void)

void CamouflageButtonHandler::Construct(IPlayerProgressManager* progressManager, IGameFactory* factory,
                                        PlayerUpgradesHelper* helper, IConfigsProvider* configs) {
    playerProgressManager = progressManager;
    gameFactory = factory;
    upgradesHelper = helper;
    configsProvider = configs;
}

void CamouflageButtonHandler::SetParts(HyperCasualButtonTimer* timer, engine::ParticleSystem* particles,
                                       LockedButtonInfoShower* info) {
    button = timer;
    splash = particles;
    lockedButtonInfo = info;
}

void CamouflageButtonHandler::Awake() {
    // Not injected (a template cloned without services): the button keeps its template's look.
    if (!playerProgressManager || !configsProvider) return;
    // A reference into the saved progress: the record created for a player without one is stored
    // there too, so other users of the progress share it with this button.
    auto& record = playerProgressManager->PlayerProgress().CamoSkill;
    if (!record) record = std::make_shared<::PlayerProgress::CamoSkillData>();
    camoSkillData = record;
    engine::Ref<CamouflageButtonHandler> self(this);
    // These two connections last from Awake to OnDestroy, so an unlock or the end of a disguise
    // still reaches the button while this component is disabled. Only a change to unlocked plays
    // the splash.
    unlocked = camoSkillData->IsUnlocked.OnChanged.Connect([self](bool isUnlocked) {
        if (!self) return;
        self->UpdateButton();
        if (isUnlocked) self->PlaySplash();
    });
    camouflageTime = camoSkillData->CamouflageTime.OnChanged.Connect([self](float) {
        if (self) self->UpdateButton();
    });
}

// Without a record from Awake there is nothing to follow, so nothing connects. The closing
// UpdateButton makes up for recovery changes that came while the component was disabled.
void CamouflageButtonHandler::OnEnable() {
    if (!camoSkillData) return;
    engine::Ref<CamouflageButtonHandler> self(this);
    if (HyperCasualButtonTimer* timer = button.Get()) {
        click = timer->OnClickUp.Connect([self] {
            if (self) self->OnClick();
        });
    }
    recoveryTime = camoSkillData->RecoveryTime.OnChanged.Connect([self](float) {
        if (self) self->UpdateButton();
    });
    UpdateButton();
}

void CamouflageButtonHandler::OnDisable() {
    click = {};
    recoveryTime = {};
}

void CamouflageButtonHandler::OnDestroy() {
    unlocked = {};
    camouflageTime = {};
}

// The checks go by priority: the lock first, then a running disguise, then the recovery, then
// ready. An earlier state returns at once, so a locked skill shows its lock whatever times the
// record still holds.
void CamouflageButtonHandler::UpdateButton() {
    HyperCasualButtonTimer* timer = button.Get();
    if (!timer || !camoSkillData) return;
    LockedButtonInfoShower* info = lockedButtonInfo.Get();
    if (!camoSkillData->IsUnlocked.Value()) {
        timer->Show();
        timer->UpdateFill(0, 0);
        timer->Deactivate();
        timer->ShowLockIcon();
        if (info) info->Activate();
        return;
    }
    if (info) info->Deactivate();
    timer->HideLockIcon();
    if (camoSkillData->CamouflageTime.Value() > 0) {
        timer->Hide();
        return;
    }
    timer->Show();
    const float left = camoSkillData->RecoveryTime.Value();
    if (left > 0) {
        // The spy's config only matters once a recovery runs.
        if (!playerConfig) {
            // Looked up once and kept, since this branch runs on every recovery change.
            playerConfig = RequireService(configsProvider).GetConfig<CharactersConfig>()->GetConfig<PlayerConfig>(
                CharacterId::Spy);
        }
        // The full duration depends on the current upgrade value, so it is asked for anew at each
        // update instead of being kept.
        const float target = CharacterCamouflage::RecoveryDuration(
            playerConfig, RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::DisguiseStrength));
        // The fill is the share still to wait: 5 s left of 20 gives 0.25. A target of zero or less
        // fills the button whole and avoids the division.
        timer->UpdateFill(target > 0 ? left / target : 1.0f, left);
        return;
    }
    timer->UpdateFill(0, 0);
    timer->Activate();
}

void CamouflageButtonHandler::OnClick() {
    Spy* spy = RequireService(gameFactory).Spy();
    // The module decides whether a disguise starts; the splash below plays without waiting for its
    // answer.
    if (spy && spy->Camouflage()) spy->Camouflage()->TryStartCamouflage();
    PlaySplash();
}

void CamouflageButtonHandler::PlaySplash() {
    if (engine::ParticleSystem* particles = splash.Get()) particles->Play();
}

void CamouflageButtonHandler::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "button", button);
    engine::Field(v, "splash", splash);
    engine::Field(v, "lockedButtonInfo", lockedButtonInfo);
}
