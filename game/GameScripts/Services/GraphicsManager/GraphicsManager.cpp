/*
 * Passes shadow, fog and frame-rate choices straight to the engine's shared render settings and
 * keeps no state of its own, so the latest call wins.
 */
#include "game/GameScripts/Services/GraphicsManager/GraphicsManager.h"

#include "engine/render/RenderSettings.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

void GraphicsManager::SetShadowDistance(float distance) { engine::RenderSettings::Get().SetShadowDistance(distance); }

void GraphicsManager::SetFogDistance(float start, float end) {
    auto& settings = engine::RenderSettings::Get();
    settings.SetFogStartDistance(start);
    settings.SetFogEndDistance(end);
}

void GraphicsManager::SetQuality() {
    auto& settings = engine::RenderSettings::Get();
    // With vertical sync on, the display would pace the frames instead of the target below.
    settings.SetVSyncCount(0);
    settings.SetTargetFrameRate(60);
}

REGISTER_INJECTION(GraphicsManager, void)
