/*
 * Animates the object's local scale between zero and the scale recorded by Initialize, which
 * therefore has to run before the first show or hide. Each show and hide calls Prepare before it
 * touches the object.
 */
#include "game/GameScripts/Common/ObjectShower.h"

#include "engine/core/Ref.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void ObjectShower::Initialize() {
    initialScale = GetTransform().LocalScale();
    ShowerHider::Initialize();
}

void ObjectShower::Show(float duration) {
    Prepare(true);
    // Without the flag the pop starts from whatever scale the object has now.
    if (showAlwaysFromZero) GetTransform().SetLocalScale(engine::Vector3::Zero);
    GetGameObject().SetActive(true);
    // The tweens run one after the other, so a duration of 0.2 s takes 0.4 s in all.
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(engine::Tweens::DoScale(GetTransform(), initialScale * 1.2f, duration))
        .Append(engine::Tweens::DoScale(GetTransform(), initialScale, duration));
}

void ObjectShower::ShowNow() {
    Prepare(true);
    GetGameObject().SetActive(true);
    GetTransform().SetLocalScale(initialScale);
}

void ObjectShower::Hide(float duration) {
    Prepare(false);
    engine::Ref<engine::GameObject> object(&GetGameObject());
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(engine::Tweens::DoScale(GetTransform(), 0.0f, duration))
        .OnComplete([object] {
            if (object) object->SetActive(false);
        });
}

void ObjectShower::HideNow() {
    Prepare(false);
    GetGameObject().SetActive(false);
    GetTransform().SetLocalScale(engine::Vector3::Zero);
}

ENGINE_REGISTER_TYPE(ObjectShower, "ObjectShower", "ShowerHider")
