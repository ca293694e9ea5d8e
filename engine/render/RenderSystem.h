#pragma once
// The rendering state of the world: the live cameras and renderers, and once per drawn frame (in the drawing
// step, after the camera brain has placed the cameras) each renderer's visibility to the main camera. A window
// draws from this state; a headless run draws nothing, so its renderers read as not visible.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Camera;
class Renderer;

class RenderSystem : public WorldModule {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    RenderSystem();
    static RenderSystem& Get() { return World::Get().Module<RenderSystem>(); }

    // The first live camera whose object is tagged "MainCamera", or none.
    Camera* MainCamera() const;
    const std::vector<Camera*>& Cameras() const { return cameras; }
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    // Tests each live renderer's bounds against the main camera's frustum; without a main camera nothing is
    // visible.
    void UpdateVisibility();

    // For Camera and Renderer, from OnEnable and OnDisable.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
};

}  // namespace engine
