#pragma once
// A button that shows a spinner instead of its text while something loads, inactive until it is ready.
#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

class HyperCasualButtonLoading : public HyperCasualButton {
public:
    void SetLoading();
    void SetReady();

    void Awake() override;
    // After the frame's updates, so the spinner turns once per frame on scaled time.
    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> loader;
    float loaderSpinSpeed = -300;  // degrees per second
    bool startLoading = true;
};
