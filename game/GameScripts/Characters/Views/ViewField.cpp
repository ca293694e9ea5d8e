/*
 * Keeps a field of view's look in step with its detection area. The area's events, the person's
 * recruitment and a per-frame check for destroyed entries lead to Refresh, which derives the look
 * from the current state and not from the event. Awake must find the area first, as without it
 * nothing is connected and Refresh does nothing.
 */
#include "game/GameScripts/Characters/Views/ViewField.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Characters/Core/Recruit.h"

ENGINE_REGISTER_TYPE(ViewField, "ViewField", "SpriteRendererFader")

void ViewField::Awake() {
    SpriteRendererFader::Awake();
    recruit = GetComponentInParent<Recruit>(true);
    characterDetectionArea = GetComponent<CharacterDetectionArea>();
    CharacterDetectionArea* area = characterDetectionArea.Get();
    if (!area) {
        engine::Log::Error("ViewField on '{}': no detection area on the object", Name());
        return;
    }
    engine::Ref<ViewField> self(this);
    detected = area->OnDetected.Connect([self](IDetectable*) {
        if (self) self->Refresh();
    });
    lost = area->OnLost.Connect([self](IDetectable*) {
        if (self) self->Refresh();
    });
    activityChanged = area->OnActivityChanged.Connect([self](bool active) {
        // Hides directly, since Refresh could choose to show the field again while its volume is
        // still enabled.
        if (self && !active) self->Hide(self->DefaultDuration());
    });
    if (Recruit* person = recruit.Get()) {
        recruited = person->OnRecruited.Connect([self] {
            if (self) self->Refresh();
        });
    }
}

void ViewField::Start() { Refresh(); }

void ViewField::Update() {
    // Without this the detection tint would stay on after the last person seen was destroyed.
    if (CharacterDetectionArea* area = characterDetectionArea.Get(); area && area->DropDestroyed()) Refresh();
}

void ViewField::Refresh() {
    CharacterDetectionArea* area = characterDetectionArea.Get();
    if (!area) return;
    engine::Collider* volume = area->GetCollider();
    // A field without a person counts as not recruited and depends on its volume alone.
    const bool isRecruited = recruit && recruit->IsRecruited();
    if (isRecruited || !volume || !volume->Enabled()) {
        // Any loss event raised here enters Refresh again, which takes this same branch as long as
        // the cause lasts.
        area->Deactivate();
        Hide(defaultDuration);
    } else if (!area->Detectables().empty()) {
        Highlight();
    } else {
        Show(defaultDuration);
    }
}

void ViewField::Activate() {
    if (CharacterDetectionArea* area = characterDetectionArea.Get()) area->Activate();
}

void ViewField::Deactivate() {
    if (CharacterDetectionArea* area = characterDetectionArea.Get()) area->Deactivate();
}

void ViewField::Highlight() { Show(detectionColor, defaultDuration); }

void ViewField::VisitFields(engine::FieldVisitor& v) {
    SpriteRendererFader::VisitFields(v);
    engine::Field(v, "detectionColor", detectionColor);
}
