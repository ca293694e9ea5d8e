#pragma once
// Pops the whole object in (past its scale and back) and shrinks it out, deactivating it at the end.
#include "engine/math/Vector3.h"
#include "game/GameScripts/Common/ShowerHider.h"

class ObjectShower : public ShowerHider {
public:
    using ShowerHider::Hide;
    using ShowerHider::Show;

    void Initialize() override;
    // To 1.2 x the initial scale over the duration, then back over another duration.
    void Show(float duration) override;
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;

    engine::Vector3 InitialScale() const { return initialScale; }

private:
    engine::Vector3 initialScale = engine::Vector3::One;
};
