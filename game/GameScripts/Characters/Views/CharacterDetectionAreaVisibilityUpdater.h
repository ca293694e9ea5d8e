#pragma once
// Fades the range ring of a detection area in while somebody is listed, and out when the list empties or the
// area is switched off.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Common/RendererFader.h"

class CharacterDetectionAreaVisibilityUpdater : public RendererFader {
public:
    void Awake() override;
    // Catches the entries dropped because they were destroyed, which raise no event.
    void Update() override;

private:
    void Refresh();

    engine::Ref<CharacterDetectionArea> characterDetectionArea;
    engine::ScopedConnection detected;
    engine::ScopedConnection lost;
    engine::ScopedConnection activityChanged;
};
