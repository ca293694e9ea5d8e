#pragma once
// The level machinery's failure window: its next button raises OnNextButtonClicked, once per opening.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"

class HyperCasualButton;

class GameOverWindow : public UIWindow {
public:
    engine::Event<> OnNextButtonClicked;

    HyperCasualButton* NextButton() const { return nextButton.Get(); }
    void SetNextButton(HyperCasualButton* value);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Open() override {}
    void SignEvents() override;
    void RemoveEvents() override;

private:
    engine::Ref<HyperCasualButton> nextButton;
    engine::ScopedConnection next;
};
