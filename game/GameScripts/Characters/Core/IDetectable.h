#pragma once
// A character that detection areas can hold. Areas keep it by a weak handle; one that can no longer be detected
// raises OnNonDetectable, and every area that holds it drops it.
#include "engine/events/Event.h"

class Character;

class IDetectable {
public:
    virtual ~IDetectable() = default;

    // An area of the character took this one into its list.
    virtual void OnDetected(Character& character) = 0;
    // An area of the character dropped it.
    virtual void OnLost(Character& character) = 0;
    virtual engine::Event<IDetectable*>& OnNonDetectable() = 0;
};
