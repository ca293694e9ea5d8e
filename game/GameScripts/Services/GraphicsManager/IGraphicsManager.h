/*
 * Lets callers set shadow distance, fog range and frame pacing through a service.
 */
#pragma once
#include "game/GameScripts/Infrastructure/Services/IService.h"

class IGraphicsManager : public IService {
public:
    virtual void SetShadowDistance(float distance) = 0;
    virtual void SetFogDistance(float start, float end) = 0;
    virtual void SetQuality() = 0;
};
