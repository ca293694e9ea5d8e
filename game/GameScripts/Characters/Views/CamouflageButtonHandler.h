#pragma once
// The HUD's camouflage button: locked (with its lock and the locked-button info) until the skill is unlocked,
// then hidden while the spy is disguised, counting down while it recovers, and ready otherwise. It follows the
// saved skill record, so it updates every frame while a countdown runs. A click disguises the spy.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class HyperCasualButtonTimer;
class IConfigsProvider;
class IGameFactory;
class IPlayerProgressManager;
class LockedButtonInfoShower;
class PlayerConfig;
class PlayerUpgradesHelper;

class CamouflageButtonHandler : public engine::Behaviour, public IInjectable {
public:
    void UpdateButton();
    void PlaySplash();

    void SetParts(HyperCasualButtonTimer* timer, engine::ParticleSystem* particles, LockedButtonInfoShower* info);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progressManager, IGameFactory* factory, PlayerUpgradesHelper* helper,
                   IConfigsProvider* configs);

    void OnClick();

    engine::Ref<HyperCasualButtonTimer> button;
    engine::Ref<engine::ParticleSystem> splash;
    engine::Ref<LockedButtonInfoShower> lockedButtonInfo;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    std::shared_ptr<::PlayerProgress::CamoSkillData> camoSkillData;
    PlayerConfig* playerConfig = nullptr;
    engine::ScopedConnection unlocked;
    engine::ScopedConnection camouflageTime;
    engine::ScopedConnection recoveryTime;
    engine::ScopedConnection click;
};
