/*
 * Holds plain pointers to the enabled rig cameras and brains, which add and remove themselves, and
 * updates both from a hook on the frame's camera-brain phase. It also picks the camera the brains
 * show.
 */
#include "engine/rig/RigSystem.h"

#include <algorithm>

#include "engine/rig/CameraBrain.h"
#include "engine/rig/RigCamera.h"
#include "engine/time/Time.h"

namespace engine {

RigSystem::RigSystem() {
    World::Get().AddHook(FramePhase::CameraBrain, [this] { Update(Time::UnscaledDeltaTime()); });
}

RigCamera* RigSystem::HighestPriority() const {
    RigCamera* best = nullptr;
    for (RigCamera* c : cameras) {
        // Of two cameras with priority 10 and recency 3 and 5, the second wins, wherever they
        // stand in the list.
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->Recency() > best->Recency())) {
            best = c;
        }
    }
    return best;
}

void RigSystem::Update(float unscaledDeltaTime) {
    // All cameras are placed first because the brains copy their transforms; the other order would
    // show last frame's poses.
    for (RigCamera* c : cameras) c->UpdatePlacement(unscaledDeltaTime);
    for (CameraBrain* b : brains) b->UpdateBrain(unscaledDeltaTime);
}

void RigSystem::Add(RigCamera& camera) {
    // A second entry would place the camera twice a frame and so apply its damping twice.
    if (std::find(cameras.begin(), cameras.end(), &camera) == cameras.end()) cameras.push_back(&camera);
}

void RigSystem::Remove(RigCamera& camera) { std::erase(cameras, &camera); }

void RigSystem::Add(CameraBrain& brain) {
    if (std::find(brains.begin(), brains.end(), &brain) == brains.end()) brains.push_back(&brain);
}

void RigSystem::Remove(CameraBrain& brain) { std::erase(brains, &brain); }

}  // namespace engine
