#pragma once
// The world's drawing settings, kept as data for a window to apply: linear fog, the shadow distance, vertical
// sync and the target frame rate.
#include "engine/core/World.h"

namespace engine {

class RenderSettings : public WorldModule {
public:
    static RenderSettings& Get() { return World::Get().Module<RenderSettings>(); }

    bool Fog() const { return fog; }
    void SetFog(bool value) { fog = value; }
    float FogStartDistance() const { return fogStart; }
    void SetFogStartDistance(float value) { fogStart = value; }
    float FogEndDistance() const { return fogEnd; }
    void SetFogEndDistance(float value) { fogEnd = value; }
    float ShadowDistance() const { return shadowDistance; }
    void SetShadowDistance(float value) { shadowDistance = value < 0 ? 0 : value; }
    // 0: no vertical sync; 1: every vertical blank; 2..4: every second to fourth. Other values are clamped.
    int VSyncCount() const { return vSyncCount; }
    void SetVSyncCount(int value) { vSyncCount = value < 0 ? 0 : (value > 4 ? 4 : value); }
    // -1: the platform's default rate.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value <= 0 ? -1 : value; }

private:
    bool fog = false;
    float fogStart = 0;
    float fogEnd = 300;
    float shadowDistance = 150;
    int vSyncCount = 1;
    int targetFrameRate = -1;
};

}  // namespace engine
