#pragma once
// A saved record whose intro was played, so that a boot goes from the curtain straight into play. Tests that
// are not about the first run start from it; call it after the data directory is in place. A first run instead
// waits on the intro overlay, whose button PressIntroButton taps through input as a player would.
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Missions/Core/MissionId.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/IntroScene/IntroSceneUI.h"
#include "game/GameScripts/UI/UI.h"

// The chain's missions before the first that changes neither the HUD nor the screen (the first ones hide the
// HUD, lead through an upgrade and mark the mission bar): records of tests about the HUD as a player knows it
// mark them done.
constexpr int OpeningMissions = static_cast<int>(MissionId::Choice1Accept);

// Marks the first count missions of the chain done.
inline void MarkMissionsDone(PlayerProgress& record, int count) {
    if (!record.Missions) record.Missions = std::make_shared<PlayerProgress::MissionsData>();
    for (int i = 0; i < count; ++i) {
        // More than any mission's target.
        record.Missions->SetMissionCompletedSteps(static_cast<MissionId>(i), INT32_MAX);
    }
}

inline void SaveRecordWithIntroPlayed(int missionsDone = 0) {
    PlayerProgress saved(1);
    saved.IsIntroPlayed = true;
    MarkMissionsDone(saved, missionsDone);
    engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
}

// The intro overlay of the run, once the UI factory holds it.
inline IntroSceneUI* IntroOverlay() {
    ServicesLocator* locator = ServicesLocator::Instance();
    IUIFactory* factory = locator ? locator->GetService<IUIFactory>() : nullptr;
    return factory ? factory->IntroSceneUI() : nullptr;
}

// Steps frames of 1/60 s until the intro overlay shows (at most maxFrames), then taps the middle of its button
// with a finger, down and up two frames later, again every few frames while the press is not taken (the curtain
// may still cover the overlay). False when no press was taken.
inline bool PressIntroButton(int maxFrames = 300) {
    auto frame = [] { engine::World::Get().Frame(1.0f / 60.0f); };
    for (int i = 0; i < maxFrames; ++i) {
        IntroSceneUI* overlay = IntroOverlay();
        auto* canvas = overlay ? overlay->GetGameObject().GetComponentInParent<engine::Canvas>() : nullptr;
        if (!canvas || !overlay->Button() || i % 10 != 9) {
            frame();
            continue;
        }
        const engine::Vector2 at = canvas->WorldToScreenPoint(overlay->Button()->GetTransform().Position());
        engine::InputInjector& input = engine::InputSystem::Get().Injector();
        input.BeginTouch(7, at);
        frame();
        frame();
        input.EndTouch(7);
        frame();
        frame();
        if (!overlay->Button()->IsInteractive()) return true;
    }
    return false;
}
