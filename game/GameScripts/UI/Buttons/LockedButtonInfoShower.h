#pragma once
// Shows an info popup when its button is clicked while inactive (a locked feature, say), while active itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"

class HyperCasualButton;
class InfoPopup;

class LockedButtonInfoShower : public engine::Behaviour {
public:
    void Activate() { isActive = true; }
    void Deactivate() { isActive = false; }
    bool IsActive() const { return isActive; }

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowInfoPopup();

    engine::Ref<InfoPopup> infoPopup;
    engine::Ref<HyperCasualButton> button;
    bool isActive = true;
    engine::EventToken inactiveClickToken;
};
