#pragma once
// The sound service: the effects audio source and the saved sound switch. Sound off deactivates the service's
// own object, under which every sound source of the game sits.
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

namespace engine {
class AudioSource;
}  // namespace engine

class ISoundManager : public IService, public ISaveable {
public:
    virtual engine::AudioSource* SfxAudioSource() const = 0;
    virtual bool IsSoundEnabled() const = 0;
    // Raised by ToggleSounds with the new value.
    virtual engine::Event<bool>& OnSoundToggled() = 0;
    virtual void ToggleSounds() = 0;
};
