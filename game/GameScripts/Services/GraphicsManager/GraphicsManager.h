#pragma once
#include "game/GameScripts/Services/GraphicsManager/IGraphicsManager.h"

class GraphicsManager : public IGraphicsManager {
public:
    void SetShadowDistance(float distance) override;
    void SetFogDistance(float start, float end) override;
    // No vertical sync, 60 frames a second, also on displays that refresh faster.
    void SetQuality() override;
};
