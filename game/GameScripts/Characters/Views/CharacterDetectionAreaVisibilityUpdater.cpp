/*
 * Drives the inherited fader from the contents of the detection area on the same object. Awake
 * connects to the area's events, and nearly all of them end in Refresh, which reads the list
 * itself instead of counting the events, so a repeated call does no harm to the result.
 */
#include "game/GameScripts/Characters/Views/CharacterDetectionAreaVisibilityUpdater.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"

ENGINE_REGISTER_TYPE(CharacterDetectionAreaVisibilityUpdater, "CharacterDetectionAreaVisibilityUpdater", "RendererFader")

void CharacterDetectionAreaVisibilityUpdater::Awake() {
    RendererFader::Awake();
    characterDetectionArea = GetComponent<CharacterDetectionArea>();
    CharacterDetectionArea* area = characterDetectionArea.Get();
    if (!area) {
        engine::Log::Error("CharacterDetectionAreaVisibilityUpdater on '{}': no detection area on the object", Name());
        return;
    }
    engine::Ref<CharacterDetectionAreaVisibilityUpdater> self(this);
    detected = area->OnDetected.Connect([self](IDetectable*) {
        if (self) self->Refresh();
    });
    lost = area->OnLost.Connect([self](IDetectable*) {
        if (self) self->Refresh();
    });
    activityChanged = area->OnActivityChanged.Connect([self](bool active) {
        if (!self) return;
        if (active) {
            self->Refresh();
        } else {
            // Switching off hides the ring whatever the list still holds; switching on lets the
            // list decide.
            self->Hide(self->DefaultDuration());
        }
    });
    // Sets the first state, as entries listed before the connections were made raise no event
    // here.
    Refresh();
}

void CharacterDetectionAreaVisibilityUpdater::Update() {
    // DropDestroyed tells whether entries went, so the ring is refreshed only in those frames.
    if (CharacterDetectionArea* area = characterDetectionArea.Get(); area && area->DropDestroyed()) Refresh();
}

void CharacterDetectionAreaVisibilityUpdater::Refresh() {
    CharacterDetectionArea* area = characterDetectionArea.Get();
    if (!area) return;
    if (area->Detectables().empty()) {
        Hide(defaultDuration);
    } else {
        Show(defaultDuration);
    }
}
