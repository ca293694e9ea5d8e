#pragma once
// The character the player steers. Areas may detect it (guards' fields of view); being detected changes
// nothing on it, and it never stops being detectable.
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/IDetectable.h"

class Player : public Character, public IDetectable {
public:
    void OnDetected(Character&) override {}
    void OnLost(Character&) override {}
    engine::Event<IDetectable*>& OnNonDetectable() override { return onNonDetectable; }

protected:
    Player() = default;

private:
    engine::Event<IDetectable*> onNonDetectable;
};
