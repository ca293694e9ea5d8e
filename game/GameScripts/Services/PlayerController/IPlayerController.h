#pragma once
#include "game/GameScripts/Infrastructure/Services/IService.h"

class Character;

// Steers the character it was given along the joystick while the pointer is held, for holds that began on the
// scene while it was enabled. The game states, windows, tutorials and region capture switch it on and off.
class IPlayerController : public IService {
public:
    virtual bool IsEnabled() const = 0;
    // None until SetPlayerCharacter.
    virtual Character* Player() const = 0;
    // Off, the character stopped, and the next hold must begin on the scene again.
    virtual void Disable() = 0;
    // On; the character moves only once the pointer goes down on the scene.
    virtual void Enable() = 0;
    virtual void SetPlayerCharacter(Character* player) = 0;
};
