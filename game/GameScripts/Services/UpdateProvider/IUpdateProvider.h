/*
 * Hands subscribers a shared per-frame event by reference.
 */
#pragma once
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class IUpdateProvider : public IService {
public:
    virtual engine::Event<>& OnUpdate() = 0;
};
