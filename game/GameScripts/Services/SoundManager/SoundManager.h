#pragma once
// Sits on an object of its own beneath the services locator, with the sound sources beneath it, so that
// switching sound off deactivates them and no other service.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/SoundManager/ISoundManager.h"

class IPlayerProgressManager;
class SoundEffect;

class SoundManager : public engine::Behaviour, public ISoundManager {
public:
    engine::AudioSource* SfxAudioSource() const override { return sfxAudioSource.Get(); }
    bool IsSoundEnabled() const override { return isSoundEnabled; }
    engine::Event<bool>& OnSoundToggled() override { return onSoundToggled; }
    void ToggleSounds() override;
    void EnableSound();
    void DisableSound();

    // Takes the switch from the saved record and applies it.
    void Load() override;
    // Copies the switch into the saved record.
    void Save() override;

    void OnLevelComplete();
    void OnFireworksPlay();
    void OnReward();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progress);

    static void PlayEffect(SoundEffect* effect, const char* name, float volume, bool randomizePitch);

    engine::Ref<engine::AudioSource> sfxAudioSource;
    engine::Ref<SoundEffect> levelComplete;
    engine::Ref<SoundEffect> fireworks;
    engine::Ref<SoundEffect> coins;
    IPlayerProgressManager* playerProgressManager = nullptr;
    bool isSoundEnabled = true;
    engine::Event<bool> onSoundToggled;
};
