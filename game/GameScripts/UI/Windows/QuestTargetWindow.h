#pragma once
// Shown while the camera points at a quest's or mission's target; the routine that opens it listens to its next
// button and reopens the HUD.
#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"

class HyperCasualButton;

class QuestTargetWindow : public UIWindow {
public:
    HyperCasualButton* NextButton() const { return nextButton.Get(); }
    void SetNextButton(HyperCasualButton* value);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<HyperCasualButton> nextButton;
};
