/*
 * Keeps one on/off switch for the sound effects and carries it out by activating or deactivating
 * the manager's own game object. Load takes the switch from the progress record and applies it,
 * Save writes it back, and ToggleSounds flips it and then tells the listeners. The three event
 * handlers all go through PlayEffect, which copes with an effect that is not set. Construct has to
 * come before Load and Save, which need the progress service it stores and otherwise only log an
 * error.
 */
#include "game/GameScripts/Services/SoundManager/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Audio/SoundEffect.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

namespace {

constexpr float EffectVolume = 0.4f;

}  // namespace

void SoundManager::Construct(IPlayerProgressManager* progress) {
    playerProgressManager = progress;
    // Injection may come again (the boot scene's pass after the services'); initializing again only reads the
    // sources' volume and pitch anew.
    for (SoundEffect* effect : GetGameObject().GetComponentsInChildren<SoundEffect>()) effect->Initialize(this);
}

void SoundManager::EnableSound() {
    isSoundEnabled = true;
    GetGameObject().SetActive(true);
}

void SoundManager::DisableSound() {
    isSoundEnabled = false;
    GetGameObject().SetActive(false);
}

void SoundManager::ToggleSounds() {
    if (isSoundEnabled) {
        DisableSound();
    } else {
        EnableSound();
    }
    // Raised after the switch has been applied, so a listener that reads IsSoundEnabled finds the
    // value it was handed. Load, EnableSound and DisableSound change the switch without raising
    // it.
    onSoundToggled.Raise(isSoundEnabled);
}

void SoundManager::Load() {
    if (!playerProgressManager) {
        engine::Log::Error("SoundManager on '{}': no progress service, the sound switch keeps its default.", Name());
        return;
    }
    isSoundEnabled = playerProgressManager->PlayerProgress().IsSoundEnabled;
    // Goes through the same two methods as a toggle, so that the object's active state follows the
    // loaded flag; the flag alone would leave the sources as they were.
    if (isSoundEnabled) {
        EnableSound();
    } else {
        DisableSound();
    }
}

void SoundManager::Save() {
    if (!playerProgressManager) {
        engine::Log::Error("SoundManager on '{}': no progress service, the sound switch is not saved.", Name());
        return;
    }
    playerProgressManager->PlayerProgress().IsSoundEnabled = isSoundEnabled;
}

void SoundManager::PlayEffect(SoundEffect* effect, const char* name, float volume, bool randomizePitch) {
    if (!effect) {
        // The name is passed along for this message alone, as a null effect cannot tell which
        // field was left empty.
        engine::Log::Warning("SoundManager: the sound effect '{}' is not set; nothing is played.", name);
        return;
    }
    effect->Play(volume, randomizePitch);
}

void SoundManager::OnLevelComplete() { PlayEffect(levelComplete.Get(), "levelComplete", EffectVolume, false); }
void SoundManager::OnFireworksPlay() { PlayEffect(fireworks.Get(), "fireworks", EffectVolume, true); }
void SoundManager::OnReward() { PlayEffect(coins.Get(), "coins", EffectVolume, true); }

void SoundManager::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "sfxAudioSource", sfxAudioSource);
    engine::Field(v, "levelComplete", levelComplete);
    engine::Field(v, "fireworks", fireworks);
    engine::Field(v, "coins", coins);
}

REGISTER_INJECTION(SoundManager, void)
ENGINE_REGISTER_TYPE(SoundManager, "SoundManager", "Behaviour")

// The sound switch, or null without the service.
REGISTER_RUN_SUMMARY_SECTION("sound", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* sound = locator ? locator->GetService<ISoundManager>() : nullptr;
    if (!sound) return nullptr;
    return {{"enabled", sound->IsSoundEnabled()}};
});
