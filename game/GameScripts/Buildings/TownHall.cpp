/*
 * Pulses the hall's model at each delivery, up to 1.1 times its resting scale and back, 0.1
 * seconds each way. Awake has to run first: it records that scale and the tween id. PlayPopup and
 * OnDestroy use the id to stop a running pulse.
 */
#include "game/GameScripts/Buildings/TownHall.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"

ENGINE_REGISTER_TYPE(TownHall, "TownHall", "Building")

void TownHall::Awake() {
    tweenId = static_cast<std::int32_t>(GetInstanceID());
    if (model) initialScale = model->LocalScale();
}

void TownHall::OnDestroy() { engine::Tweens::Kill(tweenId); }

float TownHall::Radius() const { return radiusCollider ? radiusCollider->Radius() : 0.0f; }

void TownHall::PlayPopup() {
    engine::Transform& body = RequiredPart(model, *this, "TownHall", "PlayPopup", "model");
    engine::Tweens::Kill(tweenId);
    // The pulse is built on initialScale and not on the current scale, so quick repeated
    // deliveries cannot make the model grow.
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(engine::Tweens::DoScale(body, initialScale * 1.1f, 0.1f))
        .Append(engine::Tweens::DoScale(body, initialScale, 0.1f));
    if (effect) effect->Play();
}

void TownHall::VisitFields(engine::FieldVisitor& v) {
    Building::VisitFields(v);
    engine::Field(v, "model", model);
    engine::Field(v, "effect", effect);
    engine::Field(v, "radiusCollider", radiusCollider);
}
