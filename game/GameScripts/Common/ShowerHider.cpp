/*
 * Keeps the shown flag, the one-time initialization and the tween id that the concrete faders
 * share. The base operations only initialize and set the flag; Prepare does the same for overrides
 * and also stops running tweens.
 */
#include "game/GameScripts/Common/ShowerHider.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void ShowerHider::Awake() { TryInitialize(); }

void ShowerHider::OnDestroy() { KillTweens(); }

void ShowerHider::TryInitialize() {
    if (!isInitialized) Initialize();
}

void ShowerHider::Initialize() {
    // Set before HideNow, which calls TryInitialize and would otherwise come back here without
    // end.
    isInitialized = true;
    // Also needed before HideNow, as overrides kill and tag tweens by this id.
    tweenId = GetInstanceID();
    if (hideOnAwake) HideNow();
}

void ShowerHider::Show(float) {
    TryInitialize();
    isShown = true;
}

void ShowerHider::Hide(float) {
    TryInitialize();
    isShown = false;
}

void ShowerHider::ShowNow() {
    TryInitialize();
    isShown = true;
}

void ShowerHider::HideNow() {
    TryInitialize();
    isShown = false;
}

void ShowerHider::Prepare(bool show) {
    TryInitialize();
    isShown = show;
    KillTweens();
}

void ShowerHider::KillTweens() const { engine::Tweens::Kill(tweenId); }

void ShowerHider::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "hideOnAwake", hideOnAwake);
    engine::Field(v, "showAlwaysFromZero", showAlwaysFromZero);
    engine::Field(v, "defaultDuration", defaultDuration);
}

ENGINE_REGISTER_TYPE(ShowerHider, "ShowerHider", "Behaviour")
