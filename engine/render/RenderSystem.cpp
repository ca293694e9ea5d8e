/*
 * Keeps the lists of live cameras and renderers and, through a hook on the Draw phase, marks which
 * renderers the main camera sees. The lists hold plain pointers, so an object must be removed
 * before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem::RenderSystem() {
    World::Get().AddHook(FramePhase::Draw, [this] { UpdateVisibility(); });
}

Camera* RenderSystem::MainCamera() const {
    // With several tagged cameras, the one added earliest wins.
    for (Camera* c : cameras) {
        if (c->CompareTag(MainCameraTag)) return c;
    }
    return nullptr;
}

void RenderSystem::UpdateVisibility() {
    Camera* main = MainCamera();
    if (!main) {
        // Clears the flags, which would otherwise keep the previous frame's result.
        for (Renderer* r : renderers) r->SetVisible(false);
        return;
    }
    std::array<Plane, 6> planes = main->FrustumPlanes();
    for (Renderer* r : renderers) r->SetVisible(Camera::TestPlanesAABB(planes, r->GetBounds()));
}

void RenderSystem::Add(Camera& camera) {
    // A repeated add keeps the single entry and its place in the order.
    if (std::find(cameras.begin(), cameras.end(), &camera) == cameras.end()) cameras.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) { std::erase(cameras, &camera); }

void RenderSystem::Add(Renderer& renderer) {
    if (std::find(renderers.begin(), renderers.end(), &renderer) == renderers.end()) renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) { std::erase(renderers, &renderer); }

}  // namespace engine
