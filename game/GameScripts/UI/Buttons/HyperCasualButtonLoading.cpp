/*
 * Switches between a loading and a ready state by toggling the spinner's and the label's objects
 * and the button's interactivity together, and turns the spinner every frame while its object is
 * active.
 */
#include "game/GameScripts/UI/Buttons/HyperCasualButtonLoading.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

void HyperCasualButtonLoading::Awake() {
    HyperCasualButton::Awake();
    if (startLoading) SetLoading();
}

void HyperCasualButtonLoading::SetLoading() {
    if (loader) loader->GetGameObject().SetActive(true);
    if (Text()) Text()->GetGameObject().SetActive(false);
    Deactivate();
}

void HyperCasualButtonLoading::SetReady() {
    if (loader) loader->GetGameObject().SetActive(false);
    if (Text()) Text()->GetGameObject().SetActive(true);
    Activate();
}

void HyperCasualButtonLoading::LateUpdate() {
    if (!loader || !loader->GetGameObject().ActiveSelf()) return;
    engine::Vector3 angles = loader->LocalEulerAngles();
    // At the default -300 degrees per second, a frame of 0.02 s turns it by -6 degrees, a full
    // turn taking 1.2 s. A time scale of 0 stops it.
    angles.z += loaderSpinSpeed * engine::Time::DeltaTime();
    loader->SetLocalEulerAngles(angles);
}

void HyperCasualButtonLoading::VisitFields(engine::FieldVisitor& v) {
    HyperCasualButton::VisitFields(v);
    engine::Field(v, "loader", loader);
    engine::Field(v, "loaderSpinSpeed", loaderSpinSpeed);
    engine::Field(v, "startLoading", startLoading);
}

ENGINE_REGISTER_TYPE(HyperCasualButtonLoading, "HyperCasualButtonLoading", "HyperCasualButton")
