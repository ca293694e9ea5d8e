/*
 * Helpers that reach the main camera through the camera service, returning null when a link in the
 * chain is missing.
 */
#include "game/GameScripts/Common/CameraFacing.h"

#include <exception>

#include "engine/events/Log.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"

ICameraManager* CameraFacing::FindCameraManager(const std::string& caller) {
    ServicesLocator* locator = ServicesLocator::Instance();
    if (!locator) {
        engine::Log::Error("{}: no services locator has been initialised; the camera service is missing", caller);
        return nullptr;
    }
    // A failed lookup is logged under the caller's name and becomes null, so callers need no try
    // block of their own.
    try {
        return locator->GetService<ICameraManager>();
    } catch (const std::exception& e) {
        engine::Log::Error("{}: the camera service is missing: {}", caller, e.what());
        return nullptr;
    }
}

// Accepts null, so the result of FindCameraManager can be passed straight in.
engine::Camera* CameraFacing::MainCamera(ICameraManager* cameraManager) {
    CameraAgent* agent = cameraManager ? cameraManager->MainCamera() : nullptr;
    return agent ? agent->Camera() : nullptr;
}
