#pragma once
// Shows a person's field of view on the ground and tints it while it sees somebody. A field whose trigger
// volume is switched off stays off: it switches the area off again (losing everybody) and hides. So does the
// field of a person once recruited, for good.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Common/SpriteRendererFader.h"

class Recruit;

class ViewField : public SpriteRendererFader {
public:
    engine::Color DetectionColor() const { return detectionColor; }
    void SetDetectionColor(const engine::Color& value) { detectionColor = value; }

    void Awake() override;
    void Start() override;
    // Catches the entries dropped because they were destroyed, which raise no event.
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Refresh();
    void Activate();
    void Deactivate();
    void Highlight();

    engine::Color detectionColor = engine::Color::White;
    engine::Ref<CharacterDetectionArea> characterDetectionArea;
    // The person whose field this is: the first Recruit on the object or above it, if any.
    engine::Ref<Recruit> recruit;
    engine::ScopedConnection detected;
    engine::ScopedConnection lost;
    engine::ScopedConnection activityChanged;
    engine::ScopedConnection recruited;
};
